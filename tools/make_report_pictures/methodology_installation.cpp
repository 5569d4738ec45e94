// Methodology page 4: the installation stresses at B, C, D and E and the combined criteria.

#include "math/methodology_constants.h"
#include "page_writer.h"
#include "pictures.h"

namespace kretos::pictures {

// Sets page 4, which checks the pipe during pullback at points B, C, D and E. It first gives the
// tensile, bending and hoop stress with a limit for each, then the critical buckling stress that
// the hoop limit depends on, and last the combined criteria that bring these together. Forces,
// radii, heights and the allowable bending stress are carried over from the earlier pages, so
// their symbols must match the ones used there.
void methodologyInstallation(PageWriter& w) {
    namespace m = kretos::methodology;
    // The same factor divides F_hc in the hoop check and multiplies σ_o in B below, so B ≤ 1
    // states the hoop check again.
    const QString safety = plNum(m::kHoopSafety);

    w.title(QStringLiteral("Metodyka obliczeń – 4. Naprężenia instalacyjne"));
    w.text(QStringLiteral(
        "Naprężenia w rurze podczas przeciągania sprawdza się w punktach charakterystycznych B, "
        "C, D i E trajektorii wg metody obliczeń rurociągów stalowych układanych metodą HDD wg "
        "wytycznych branżowych (PRCI); graniczne naprężenie obwodowe wyboczenia – wg zaleceń "
        "API RP 2A. Naprężenie równe granicznemu jest dopuszczalne."));

    w.heading(QStringLiteral("Naprężenie rozciągające [MPa]"));
    // Kilonewtons over square metres are kPa, and 1000 turns them into MPa: T = 500 kN on 0,02 m²
    // gives 25 MPa.
    w.formulas({QStringLiteral("σ_r = \\f{T}{1000 A_{st}}"),
                QStringLiteral("σ_r ≤ ") + plNum(m::kTensileLimit) + QStringLiteral(" · SMYS")});
    w.text(QStringLiteral("T = T<sub>B</sub>, T<sub>C</sub>, T<sub>D</sub> = T<sub>C</sub> + "
                          "ΔT<sub>DC</sub>, T<sub>E</sub> – siły z części 2."),
           16);

    w.heading(QStringLiteral("Naprężenie zginające [MPa]"));
    // B and C are the ends of one arc and D and E of the other, so each pair shares a radius and a
    // stress. D = 508 mm, E = 210000 MPa and R = 400 m give 133,35 MPa.
    w.formulas({QStringLiteral("σ_{zB} = σ_{zC} = \\f{D · E}{1000 · 2R_{CB}}"),
                QStringLiteral("σ_{zD} = σ_{zE} = \\f{D · E}{1000 · 2R_{ED}}"),
                QStringLiteral("σ_z ≤ σ_{zdop}")});

    w.heading(QStringLiteral("Ciśnienie różnicowe [kPa] i naprężenie obwodowe [MPa]"));
    w.text(QStringLiteral("Wysokość słupa płuczki nad punktem liczy się od wyższego z poziomów "
                          "terenu w punktach F i A:"));
    // The bottom has the full column; B and E lie higher by the height of their arc. With H_max =
    // 8 m and h_CB = 4,47 m the column at B is 3,53 m.
    w.formulas({QStringLiteral("h_B = H_{max} − h_{CB}"), QStringLiteral("h_C = h_D = H_{max}"),
                QStringLiteral("h_E = H_{max} − h_{ED}")});
    // Ballast counteracts the outside column. For h = 8 m, γ_p = 12, γ_w = 10 and p_hk = 50 kPa
    // the three cases give 146, 66 and 50 kPa; mud inside and outside cancel, so the last one does
    // not depend on h.
    w.formula(QStringLiteral(
        "Δp = h γ_p + p_{hk}   (bez balastu);     Δp = (γ_p − γ_w) h + p_{hk}   (balast wodą)"));
    w.formula(QStringLiteral("Δp = p_{hk}   (balast płuczką)"));
    // Δp is in kPa, hence the 1000; D = 508 mm, t = 10 mm and 146 kPa give about 3,7 MPa.
    w.formulas({QStringLiteral("σ_o = \\f{D · Δp}{2t · 1000}"),
                QStringLiteral("σ_o ≤ \\f{F_{hc}}{") + safety + QStringLiteral("}")});

    w.heading(QStringLiteral("Krytyczne naprężenie obwodowe wyboczenia [MPa]"));
    w.formula(QStringLiteral("F_{he} = ") + plNum(m::kElasticBuckling) +
              QStringLiteral(" E \\p{\\f{t}{D}}^2"));
    // Each limit is a multiple of SMYS and is printed as the end of one range and the start of the
    // next; the upper end is included, so the four cases do not overlap.
    const QString r1 = plNum(m::kBucklingRange1), r2 = plNum(m::kBucklingRange2),
                  r3 = plNum(m::kBucklingRange3);
    w.formula(QStringLiteral("F_{hc} = F_{he},      gdy  F_{he} ≤ ") + r1 +
              QStringLiteral(" SMYS"));
    w.formula(QStringLiteral("F_{hc} = ") + plNum(m::kBucklingRange2Base) +
              QStringLiteral(" SMYS + ") + plNum(m::kBucklingRange2Slope) +
              QStringLiteral(" F_{he},      gdy  ") + r1 + QStringLiteral(" SMYS < F_{he} ≤ ") +
              r2 + QStringLiteral(" SMYS"));
    // The denominator holds a fraction of its own, and the brace that opens the last literal
    // closes the outer one.
    w.formula(QStringLiteral("F_{hc} = \\f{") + plNum(m::kBucklingRange3Factor) +
              QStringLiteral(" SMYS}{\\f{SMYS}{F_{he}} + ") + plNum(m::kBucklingRange3Term) +
              QStringLiteral("},      gdy  ") + r2 + QStringLiteral(" SMYS < F_{he} ≤ ") + r3 +
              QStringLiteral(" SMYS"));
    w.formula(QStringLiteral("F_{hc} = SMYS,      gdy  F_{he} > ") + r3 + QStringLiteral(" SMYS"));

    w.heading(QStringLiteral("Kryteria naprężeń łączonych (w każdym z punktów B, C, D, E)"));
    // Stresses that pass separately can fail together: shares of 0,6 and 0,5 add up to 1,1.
    w.formula(QStringLiteral("rozciąganie i zginanie:      \\f{σ_r}{") + plNum(m::kTensileLimit) +
              QStringLiteral(" SMYS} + \\f{σ_z}{σ_{zdop}} ≤ 1"));
    // The bars keep a negative A from lowering the sum. A = −0,5, B = 0,6 and ν = 0,3 give 0,25 +
    // 0,36 + 0,18 = 0,79, not 0,43.
    w.formula(QStringLiteral("rozciąganie, zginanie i ciśnienie:      A^2 + B^2 + 2ν\\a{A}B ≤ 1"));
    w.formulas({QStringLiteral("A = \\p{σ_z + σ_r − 0,5σ_o}\\f{") + plNum(m::kCombinedAxialFactor) +
                    QStringLiteral("}{SMYS}"),
                QStringLiteral("B = \\f{") + safety + QStringLiteral(" σ_o}{F_{hc}}")},
               40);

    w.heading(QStringLiteral("Oznaczenia"));
    w.legend(
        {
            {QStringLiteral("T"), QStringLiteral("siła instalacyjna w punkcie [kN]")},
            {QStringLiteral("A_{st}"),
             QStringLiteral("pole przekroju ścianki rury [m<sup>2</sup>]")},
            {QStringLiteral("D, t"), QStringLiteral("średnica zewnętrzna, grubość ścianki [mm]")},
            {QStringLiteral("E, SMYS"),
             QStringLiteral("moduł sprężystości, minimalna granica plastyczności stali [MPa]")},
            {QStringLiteral("R_{CB}, R_{ED}"), QStringLiteral("promienie łuków (część 1) [m]")},
            {QStringLiteral("H_{max}, h_{CB}, h_{ED}"),
             QStringLiteral("największe zagłębienie, różnice wysokości na łukach (część 1) [m]")},
            {QStringLiteral("γ_p, γ_w"),
             QStringLiteral("ciężar objętościowy płuczki i wody [kN/m<sup>3</sup>]")},
            {QStringLiteral("p_{hk}"), QStringLiteral("ciśnienie hydrokinetyczne płuczki [kPa]")},
            {QStringLiteral("σ_{zdop}"),
             QStringLiteral("dopuszczalne naprężenie zginające (część 3) [MPa]")},
            {QStringLiteral("F_{he}, F_{hc}"),
             QStringLiteral("sprężyste i krytyczne naprężenie obwodowe wyboczenia [MPa]")},
            {QStringLiteral("ν"), QStringLiteral("współczynnik Poissona stali [–]")},
        },
        110);
}

} // namespace kretos::pictures
