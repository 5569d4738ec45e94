// Methodology page 1: the geometry of the bore profile.

#include "math/methodology_constants.h"
#include "page_writer.h"
#include "pictures.h"

namespace kretos::pictures {

// Sets page 1, which derives the bore profile from the entered lengths, angles and depths. The
// formulas follow the order of calculation: angles in radians, then each arc from the height its
// straight leaves over, then the bottom length as the remainder, and finally the checks. The two
// arcs are treated alike, CB with L1, α and HC, and ED with L5, β and HD. Only the degree factor
// comes from the constants; the other numbers are typed into the text.
void methodologyGeometry(PageWriter& w) {
    namespace m = kretos::methodology;
    // plNum prints up to 15 significant digits, so the page shows the factor as stored instead of
    // the symbol π/180.
    const QString k = plNum(m::kDegGeometry);

    w.title(QStringLiteral("Metodyka obliczeń – 1. Geometria trajektorii przewiertu"));
    w.text(QStringLiteral(
        "Profil przewiertu (przekrój pionowy wzdłuż osi) składa się z pięciu odcinków: prostej "
        "FE od punktu wejścia F (wiertnica) pod kątem wejścia β, łuku ED o promieniu "
        "R<sub>ED</sub>, poziomego dna DC, łuku CB o promieniu R<sub>CB</sub> i prostej BA, "
        "wychodzącej w punkcie wyjścia A pod kątem wyjścia α. Zagłębienie HC punktu C mierzy "
        "się od poziomu terenu w punkcie A, zagłębienie HD punktu D – od poziomu terenu "
        "w punkcie F. Dane: L, L1, L5, α, β, HC, HD; kąty przyjmuje się z zakresu 5°–35°."));

    w.heading(QStringLiteral("Kąty w radianach"));
    w.formulas({QStringLiteral("α_r = α · ") + k, QStringLiteral("β_r = β · ") + k});

    w.heading(QStringLiteral("Łuk CB (od strony punktu wyjścia A)"));
    // The straight uses up part of the depth and the arc must cover the rest. L1 = 20 m at 10°
    // takes 3,53 m, so HC = 8 m leaves h_CB = 4,47 m.
    w.formulas({QStringLiteral("h_{L1} = L1 · tg α_r"), QStringLiteral("h_{CB} = HC − h_{L1}")});
    // Continuing those numbers, R_CB = 2 · 4,47 / 0,1745^2, about 294 m, and L2 is about 51 m. If
    // the straight alone goes deeper than HC, h_CB and the radius turn negative and the radius
    // check fails for any positive R_min.
    w.formulas({QStringLiteral("R_{CB} = \\f{2 · h_{CB}}{α_r^2}"),
                QStringLiteral("L2 = R_{CB} · sin α_r")});

    w.heading(QStringLiteral("Łuk ED (od strony punktu wejścia F)"));
    w.formulas({QStringLiteral("h_{L5} = L5 · tg β_r"), QStringLiteral("h_{ED} = HD − h_{L5}")});
    w.formulas({QStringLiteral("R_{ED} = \\f{2 · h_{ED}}{β_r^2}"),
                QStringLiteral("L4 = R_{ED} · sin β_r")});
    // The exact height is R(1 − cos φ). The approximation makes the radius about 0,25% smaller at
    // 10° and about 3% smaller at 35°, the top of the stated range.
    w.text(QStringLiteral(
        "Promienie łuków wyznacza się z przybliżenia małych kątów, w którym różnica wysokości "
        "na łuku wynosi h = R · φ<sup>2</sup>/2 (φ – kąt łuku w radianach)."));

    w.heading(QStringLiteral("Odcinek prosty DC (dno przewiertu)"));
    // L3 can come out negative when the straights and arcs need more than L, which is why it is
    // checked below.
    w.formula(QStringLiteral("L3 = L − L1 − L2 − L4 − L5"));
    // Equal depths fall into the second case, which gives the same value.
    w.formula(QStringLiteral("H_{max} = HC,  gdy HC > HD;   w przeciwnym razie  H_{max} = HD"));

    w.heading(QStringLiteral("Sprawdzenie trajektorii"));
    // Equality passes in all three checks, as the paragraph below them says.
    w.formulas({QStringLiteral("R_{CB} ≥ R_{min}"), QStringLiteral("R_{ED} ≥ R_{min}"),
                QStringLiteral("L3 ≥ 0")});
    w.text(QStringLiteral(
        "R<sub>min</sub> jest minimalnym promieniem gięcia rury wybranym na stronie danych "
        "wyjściowych (z praktyki, z dopuszczalnego naprężenia zginającego albo z wytycznych "
        "DCA – zob. część 3). Promień równy R<sub>min</sub> i długość L3 = 0 są dopuszczalne. "
        "Niespełnienie któregoś warunku program zgłasza komunikatem, a obliczenia siły "
        "i naprężeń wykonuje dla trajektorii takiej, jaka wynika z danych."));

    w.heading(QStringLiteral("Oznaczenia"));
    w.legend(
        {
            {QStringLiteral("L"), QStringLiteral("odległość pozioma między punktami F i A [m]")},
            {QStringLiteral("L1, L5"), QStringLiteral("długości poziome prostych BA i FE [m]")},
            {QStringLiteral("L2, L4"), QStringLiteral("długości poziome łuków CB i ED [m]")},
            {QStringLiteral("L3"), QStringLiteral("długość pozioma dna DC [m]")},
            {QStringLiteral("α, β"),
             QStringLiteral("kąt wyjścia w punkcie A i kąt wejścia w punkcie F [°]")},
            {QStringLiteral("α_r, β_r"), QStringLiteral("te kąty w radianach [rad]")},
            {QStringLiteral("HC, HD"),
             QStringLiteral("zagłębienia punktów C i D pod terenem w punktach A i F [m]")},
            {QStringLiteral("h_{L1}, h_{L5}"),
             QStringLiteral("różnice wysokości na prostych BA i FE [m]")},
            {QStringLiteral("h_{CB}, h_{ED}"),
             QStringLiteral("różnice wysokości na łukach CB i ED [m]")},
            {QStringLiteral("R_{CB}, R_{ED}"), QStringLiteral("promienie łuków CB i ED [m]")},
            {QStringLiteral("H_{max}"),
             QStringLiteral("największe zagłębienie przewiertu (dno DC) [m]")},
            {QStringLiteral("R_{min}"), QStringLiteral("minimalny promień gięcia rury [m]")},
        },
        62);
    w.text(QStringLiteral("<i>Źródło: zasady projektowania przewiertów sterowanych (HDD).</i>"));
}

} // namespace kretos::pictures
