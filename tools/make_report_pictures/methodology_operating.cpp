// Methodology page 5: the operating stresses.

#include "math/methodology_constants.h"
#include "page_writer.h"
#include "pictures.h"

#include <array>
#include <cmath>

namespace kretos::pictures {
namespace {

// c0 + c1 H + ... + c5 H^5 (+ cs sqrt(H)), split into lines of a few terms each.
QStringList polynomial(const std::array<double, 6>& c, double sqrtTerm, int perLine) {
    // Terms hold magnitudes only; the sign is added when they are joined, so that it stands apart
    // from the number. A zero coefficient still gets its term.
    QStringList terms;
    for (int i = 0; i < 6; ++i) {
        const double v = c[i];
        // The exponent is a single digit, so ^ needs no braces.
        QString power = i == 0   ? QString()
                        : i == 1 ? QStringLiteral(" H")
                                 : QStringLiteral(" H^%1").arg(i);
        terms << plNum(std::abs(v)) + power;
    }
    // Runs parallel to terms and supplies the signs. The seventh slot is set only together with
    // the root term, and the loop below stops at terms.size(), so it is not read otherwise.
    std::array<double, 7> values;
    std::copy(c.begin(), c.end(), values.begin());
    if (sqrtTerm != 0) {
        terms << plNum(std::abs(sqrtTerm)) + QStringLiteral(" \\s{H}");
        values[6] = sqrtTerm;
    }
    QStringList lines;
    QString line;
    for (int i = 0; i < terms.size(); ++i) {
        // Only the very first term drops its plus; a continuation line starts with a sign because
        // i is not 0 there.
        const QString sign = values[i] < 0 ? QStringLiteral("− ")
                             : i == 0      ? QString()
                                           : QStringLiteral("+ ");
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + sign + terms[i];
        // The second condition flushes an incomplete last line: seven terms at three per line give
        // lines of 3, 3 and 1, and six at six per line give one.
        if ((i + 1) % perLine == 0 || i + 1 == terms.size()) {
            lines << line;
            line.clear();
        }
    }
    return lines;
}

} // namespace

// Sets page 5 in the order of calculation: thermal stress, outside loads summed into q, the hoop
// stress from q, and then the shear stresses, which combine all of these with the bending stress
// of page 4. Pressures entered in bar are converted where they enter a formula; the other loads
// are already in kPa.
void methodologyOperating(PageWriter& w) {
    namespace m = kretos::methodology;
    const QString bar = plNum(m::kBarToKpa);

    w.title(QStringLiteral("Metodyka obliczeń – 5. Naprężenia eksploatacyjne"));
    w.text(
        QStringLiteral(
            "Rurę w eksploatacji sprawdza się na naprężenia od zmiany temperatury, od obciążeń "
            "zewnętrznych (grunt, woda, pojazdy, podciśnienie) i od ciśnienia wewnętrznego, wg "
            "metody obliczeń rurociągów stalowych układanych metodą HDD wg wytycznych branżowych "
            "(PRCI). Ciśnienia podane w barach przelicza się na kPa mnożnikiem ") +
        bar + QStringLiteral("."));

    w.heading(QStringLiteral("Naprężenie termiczne [MPa]"));
    // floor, not truncation, keeps the leading number between 1 and 10 for a negative logarithm:
    // 0,000012 has log10 of about −4,92, which gives −5 and 1,2·10^−5, whereas truncation would
    // give 0,12·10^−4. The constant must be positive.
    const int exponent = int(std::floor(std::log10(m::kThermalExpansion)));
    const QString thermal = plNum(m::kThermalExpansion / std::pow(10.0, exponent)) +
                            QStringLiteral("·10^{") + plNum(exponent) + QStringLiteral("}");
    // Only the displayed result is absolute; the shear formulas below take σ_T with its sign. With
    // a factor of 1,2·10^−5, E = 210000 MPa and a pipe laid at 10 °C and run at 30 °C, σ_T is
    // −50,4 MPa and is shown as 50,4.
    w.formula(QStringLiteral("σ_T = (θ_m − θ_e) E · ") + thermal +
              QStringLiteral(";     wynik: \\a{σ_T}"));

    w.heading(QStringLiteral("Obciążenia zewnętrzne [kPa]"));
    // Cover above the groundwater weighs γ_g, and the Hw metres below it use the fixed unit weight
    // instead.
    w.formulas({QStringLiteral("q_{wd} = γ_w (Hck + Hw)"),
                QStringLiteral("q_{gr} = γ_g (H − Hw) + ") + plNum(m::kGroundwaterUnitWeight) +
                    QStringLiteral(" Hw")});
    w.text(QStringLiteral("Część przykrycia poniżej zwierciadła wody gruntowej liczy się ze "
                          "stałym ciężarem objętościowym ") +
               plNum(m::kGroundwaterUnitWeight) + QStringLiteral(" kN/m<sup>3</sup>."),
           16);
    w.text(QStringLiteral("Obciążenie od pojazdów q<sub>poj</sub> (aproksymacja wielomianowa "
                          "nacisku od ruchu w zależności od przykrycia H [m]):"));
    // Three terms per line, because the car polynomial may carry a root term as well; the first
    // line stands beside the label and the rest follow in the loop.
    const QStringList car = polynomial(m::kCarPolynomial, m::kCarSqrt, 3);
    w.formula(QStringLiteral("samochody (H ≤ ") + plNum(m::kCarRange) +
              QStringLiteral(" m):  q_{poj} = ") + car[0]);
    for (int i = 1; i < car.size(); ++i)
        w.formula(car[i], 150);
    // With no root term and six terms per line the whole polynomial is a single line, so [0] is
    // all of it. A smaller number here or for the railway would need a loop like the one for cars.
    const QStringList tram = polynomial(m::kTramPolynomial, 0, 6);
    w.formula(QStringLiteral("tramwaje (H ≤ ") + plNum(m::kRailRange) +
              QStringLiteral(" m):  q_{poj} = ") + tram[0]);
    const QStringList rail = polynomial(m::kRailwayPolynomial, 0, 6);
    w.formula(QStringLiteral("kolej (H ≤ ") + plNum(m::kRailRange) +
              QStringLiteral(" m):  q_{poj} = ") + rail[0]);
    w.text(QStringLiteral("Bez pojazdów i przy większym przykryciu q<sub>poj</sub> = 0."), 16);
    // p_pc is the only part of q given in bar, so it alone gets the multiplier.
    w.formulas(
        {QStringLiteral("q = ") + bar + QStringLiteral(" p_{pc} + q_{gr} + q_{poj} + q_{wd}"),
         QStringLiteral("σ_{oq} = \\f{D · q}{2t · 1000} ≤ \\f{F_{hc}}{") + plNum(m::kHoopSafety) +
             QStringLiteral("}")});

    w.heading(QStringLiteral("Naprężenia ścinające [MPa]"));
    // C and E stand for the two arcs, because B shares its bending stress with C and D with E.
    w.formulas({QStringLiteral("σ_{zek} = max(σ_{zC}, σ_{zE})"),
                QStringLiteral("p_w = ") + bar + QStringLiteral(" p_r"),
                QStringLiteral("σ_{ow} = \\f{D · p_w}{2t · 1000}")});
    // The hoop term is subtracted for outside load and added for inside pressure. With σ_T =
    // −50,4, σ_zek = 133,4, ν = 0,3 and σ_oq = 5 MPa, σ_lq is −185,3 and τ_q is half the
    // difference, 95,15 MPa.
    w.formulas({QStringLiteral("σ_{lq} = σ_T − σ_{zek} − ν σ_{oq}"),
                QStringLiteral("τ_q = \\a{\\f{σ_{oq} − σ_{lq}}{2}}")});
    // The same inputs with σ_ow = 50 MPa give σ_lw = −168,8 and τ_w = 109,4 MPa.
    w.formulas({QStringLiteral("σ_{lw} = σ_T − σ_{zek} + ν σ_{ow}"),
                QStringLiteral("τ_w = \\a{\\f{σ_{ow} − σ_{lw}}{2}}")});
    w.formula(QStringLiteral("τ_q ≤ τ_{dop},   τ_w ≤ τ_{dop},   τ_{dop} = ") +
              plNum(m::kShearLimit) + QStringLiteral(" SMYS"));

    w.heading(QStringLiteral("Oznaczenia"));
    // Symbols taken over from parts 3 and 4 are only referred to here, so renaming one there means
    // changing this list too.
    w.legend(
        {
            {QStringLiteral("θ_m, θ_e"),
             QStringLiteral("temperatura rury przy montażu i w eksploatacji [°C]")},
            {QStringLiteral("H"), QStringLiteral("przykrycie rury gruntem [m]")},
            {QStringLiteral("Hck, Hw"),
             QStringLiteral("wysokość słupa wody w cieku (lub zbiorniku) i wody gruntowej "
                            "nad osią rury [m]")},
            {QStringLiteral("γ_g, γ_w"),
             QStringLiteral("ciężar objętościowy gruntu i wody [kN/m<sup>3</sup>]")},
            {QStringLiteral("p_{pc}, p_r"),
             QStringLiteral("podciśnienie i ciśnienie wewnętrzne w rurze [bar]")},
            {QStringLiteral("σ_{zC}, σ_{zE}"),
             QStringLiteral("naprężenia zginające w punktach C i E (część 4) [MPa]")},
            {QStringLiteral("F_{hc}"),
             QStringLiteral("krytyczne naprężenie obwodowe wyboczenia (część 4) [MPa]")},
            {QStringLiteral("E, SMYS, ν, D, t"),
             QStringLiteral("jak w częściach 3 i 4 [MPa], [–], [mm]")},
        },
        112);
}

} // namespace kretos::pictures
