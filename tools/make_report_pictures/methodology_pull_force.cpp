// Methodology page 2: the pull-back force.

#include "math/methodology_constants.h"
#include "page_writer.h"
#include "pictures.h"

namespace kretos::pictures {

// The formulas are literal text and nothing is evaluated here, while the numbers come from
// methodology_constants.h through plNum. A changed constant therefore reaches the page by itself,
// but a changed formula has to be retyped here. Calls run top to bottom, so their order is the
// page order.
void methodologyPullForce(PageWriter& w) {
    namespace m = kretos::methodology;
    const QString pi = plNum(m::kPi);

    w.title(QStringLiteral("Metodyka obliczeń – 2. Siła instalacyjna"));
    w.text(
        QStringLiteral(
            "Rura jest wciągana od punktu wyjścia A do wiertnicy w punkcie F. Siłę sumuje się "
            "odcinkami BA, CB, DC, ED, FE wg metody obliczeń rurociągów stalowych układanych "
            "metodą "
            "HDD wg wytycznych branżowych (PRCI), w jednostkach SI. Kąty: φ<sub>k</sub> = φ · k, "
            "k = ") +
        plNum(m::kDegPullForce) + QStringLiteral("; π = ") + pi +
        QStringLiteral("; D<sub>m</sub> = D/1000, t<sub>m</sub> = t/1000."));

    w.heading(QStringLiteral("Ciężary na metr [kN/m] i siła dopuszczalna [kN]"));
    // D and t are in millimetres, and the divisors turn radii into metres: D = 200 and t = 10 give
    // radii of 0.1 and 0.09 m, so A_st = 0.0019π, about 0.006 m².
    w.formulas({QStringLiteral("A_{st} = π\\p{\\f{D}{2000}}^2 − π\\p{\\f{0,5D − t}{1000}}^2"),
                QStringLiteral("A_w = π\\p{\\f{0,5D − t}{1000}}^2")},
               6);
    w.formulas({QStringLiteral("q_s = γ_s A_{st}"), QStringLiteral("q_w = γ_w A_w + q_s"),
                QStringLiteral("q_p = γ_p A_w + q_s")},
               6);
    // Buoyancy acts on the coated radius, hence t_p. q_n turns negative when W exceeds q, which is
    // why the friction terms below take an absolute value while the gravity terms keep their sign.
    w.formula(QStringLiteral("W = γ_p π\\p{\\f{0,5D + t_p}{1000}}^2;   q_n = q − W"), 6);
    w.text(QStringLiteral("q = q<sub>s</sub> bez balastu, q<sub>w</sub> przy balaście wodą, "
                          "q<sub>p</sub> przy balaście płuczką."),
           6);
    // The smaller radius bends the pipe more, so it governs: D = 200, E = 210000 and R = 200 give
    // 105 MPa. Stress in MPa times m² is MN, and the factor 1000 makes it kN.
    w.formulas({QStringLiteral("σ_{zmax} = \\f{D · E}{1000 · 2 min(R_{CB}, R_{ED})}"),
                QStringLiteral("T_{dop} = \\p{\\f{k_o · SMYS}{k_b} − σ_{zmax}}A_{st} · 1000")},
               6);

    w.heading(QStringLiteral("Proste BA, DC, FE"));
    // BA starts the sum, so no earlier force is added. The pipe descends here and its net weight
    // helps the pull, hence the minus before the sine term; on FE it climbs and the sign is plus.
    w.formula(QStringLiteral("s_{BA} = \\f{L1}{cos α_k};   T_B = τ_p D_m π s_{BA} + "
                             "\\a{μ cos α_k s_{BA} q_n} − sin α_k s_{BA} q_n"),
              6);
    w.formula(QStringLiteral("ΔT_{DC} = τ_p D_m π L3 + \\a{μ L3 q_n};   T_D = T_C + ΔT_{DC}"), 6);
    w.formula(QStringLiteral("s_{FE} = \\f{L5}{cos β_k};   ΔT_{FE} = sin β_k s_{FE} q_n + "
                             "τ_p D_m π s_{FE} + \\a{μ cos β_k s_{FE} q_n}"),
              6);
    w.formula(QStringLiteral("T_F = T_E + ΔT_{FE} ≤ T_{dop}"), 6);
    // With L1 = 0 both s_BA and T_B would be zero, and the arc CB, which starts from T = T_B,
    // would divide by zero in j.
    w.text(QStringLiteral("Przy L1 = 0 przyjmuje się L1 = ") + plNum(m::kZeroL1) +
               QStringLiteral(" m."),
           6);

    w.heading(QStringLiteral("Łuki CB i ED – metoda odcinka zakrzywionego"));
    w.text(QStringLiteral(
        "Dla łuku o kącie φ (α dla CB, β dla ED), promieniu R i długości s = R · k · φ, "
        "od siły T<sub>0</sub> na jego początku (T<sub>B</sub> lub T<sub>D</sub>), "
        "zaczynając od T = T<sub>0</sub>, powtarza się:"));
    w.formulas({QStringLiteral("h = \\p{1 − cos 0,5φ_k}R"),
                QStringLiteral("I = (D_m − t_m)^3 π t_m · 0,125")},
               6);
    // 1000E turns MPa into kN/m², so EI/T comes out in m², j in metres and U without a unit.
    w.formulas({QStringLiteral("j = \\s{\\f{1000E · I}{T}}"), QStringLiteral("U = \\f{s}{j}"),
                QStringLiteral("X = \\f{3s}{12} − 0,5 j tgh 0,5U")},
               6);
    // N depends on T directly through hT and again through j in X and Y, so ΔT can't be solved in
    // one step and the force is iterated.
    w.formula(QStringLiteral("Y = 18\\p{\\f{s}{12}}^2 − j^2\\p{1 − \\f{1}{cosh 0,5U}};   "
                             "N = \\f{hT − cos 0,5φ_k q_n Y}{X}"),
              6);
    w.formula(QStringLiteral("ΔT = 2\\a{μN} + τ_p D_m π s ∓ sin 0,5φ_k s q_n;   "
                             "T_1 = T_0 + ΔT"),
              6);
    // The test compares the mean force with the T assumed for this pass: T_0 = 90, T_1 = 130 and T
    // = 100 give a mean of 110, a difference of 10%. If that is not below the tolerance, 110
    // becomes the next T.
    w.formula(QStringLiteral("T_{śr} = \\f{T_0 + T_1}{2};   "
                             "\\a{\\f{T_{śr} − T}{T}} · 100% < ") +
                  plNum(m::kArcTolerancePercent) + QStringLiteral("%  ⇒  koniec;  T := T_{śr}"),
              6);
    w.text(QStringLiteral("Znak „−” dla łuku CB (rura schodzi), „+” dla ED (rura się wznosi); "
                          "T<sub>1</sub> = T<sub>C</sub> lub T<sub>E</sub>."),
           6);

    w.heading(QStringLiteral("Oznaczenia"));
    // The 62 px column replaces the default 44 because legend() reports symbols wider than the
    // column less 10 px, and entries such as \"γ_s, γ_w, γ_p\" are long.
    w.legend(
        {
            {QStringLiteral("D, t, t_p"),
             QStringLiteral("średnica zewn. rury, grubość ścianki, grubość izolacji [mm]")},
            {QStringLiteral("E, SMYS"),
             QStringLiteral("moduł sprężystości, granica plastyczności stali [MPa]")},
            {QStringLiteral("γ_s, γ_w, γ_p"),
             QStringLiteral("ciężar objętościowy stali, wody, płuczki [kN/m<sup>3</sup>]")},
            {QStringLiteral("τ_p, μ"),
             QStringLiteral("opór płuczki [kPa], współczynnik tarcia rura–grunt [–]")},
            {QStringLiteral("k_o, k_b"),
             QStringLiteral("współczynnik obciążenia, współczynnik bezpieczeństwa [–]")},
            {QStringLiteral("W, q_n"), QStringLiteral("wypór, ciężar netto rury w otworze [kN/m]")},
            {QStringLiteral("T, ΔT"), QStringLiteral("siła w rurze, jej przyrost [kN]")},
            {QStringLiteral("s"), QStringLiteral("długość odcinka mierzona wzdłuż osi [m]")},
            {QStringLiteral("N, I"),
             QStringLiteral("siła normalna na łuku [kN], moment bezwładności [m<sup>4</sup>]")},
        },
        62);
}

} // namespace kretos::pictures
