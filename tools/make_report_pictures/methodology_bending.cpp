// Methodology page 3: the allowable bending stress and the three minimum bend radii.

#include "math/methodology_constants.h"
#include "page_writer.h"
#include "pictures.h"

namespace kretos::pictures {

// Sets page 3 from top to bottom: the allowable bending stress by slenderness range, three rules
// for the minimum bend radius, the soil table and the symbols. Coefficients and range limits come
// from the methodology constants through plNum, while the wording, units and formula shapes are
// typed here and must be kept in step by hand. Nothing is returned; main reads the writer's
// problems afterwards and exits with an error if the page does not fit, so longer text can break
// the picture build.
void methodologyBending(PageWriter& w) {
    namespace m = kretos::methodology;
    // Each limit divided by SMYS gives a bound on D/t. Taking 1,5·10^6 psi as about 10342 MPa, a
    // steel of 355 MPa leaves the first range at D/t of about 29,1. The strings are shared so that
    // neighbouring ranges meet at the same number.
    const QString lim1 = plNum(m::kSlendernessLimit1), lim2 = plNum(m::kSlendernessLimit2);

    w.title(QStringLiteral(
        "Metodyka obliczeń – 3. Dopuszczalne naprężenie zginające i minimalny promień gięcia"));
    // The psi values are plain text and do not follow the constants.
    w.text(QStringLiteral(
        "Dopuszczalne naprężenie zginające rury stalowej zależy od jej smukłości D/t i wyznacza "
        "się je wg zaleceń API RP 2A dla stalowych elementów rurowych. Granice przedziałów "
        "smukłości odpowiadają wartościom 1,5·10<sup>6</sup> psi i 3·10<sup>6</sup> psi "
        "wyrażonym w MPa."));

    w.heading(QStringLiteral("Dopuszczalne naprężenie zginające σ<sub>zdop</sub> [MPa]"));
    w.formula(QStringLiteral("σ_{zdop} = ") + plNum(m::kBendingRange1) +
              QStringLiteral(" · SMYS,      gdy  \\f{D}{t} ≤ \\f{") + lim1 +
              QStringLiteral("}{SMYS}"));
    // The minus is part of the text, so the slope constant has to be a positive magnitude. Of the
    // two braces after "E · t", the first closes the denominator and the second closes \p; markup
    // is balanced across the joined pieces, not within each one.
    w.formula(QStringLiteral("σ_{zdop} = SMYS\\p{") + plNum(m::kBendingRange2) +
              QStringLiteral(" − ") + plNum(m::kBendingRange2Slope) +
              QStringLiteral(" · \\f{SMYS · D}{E · t}},      gdy  \\f{") + lim1 +
              QStringLiteral("}{SMYS} < \\f{D}{t} ≤ \\f{") + lim2 + QStringLiteral("}{SMYS}"));
    w.formula(QStringLiteral("σ_{zdop} = SMYS\\p{") + plNum(m::kBendingRange3) +
              QStringLiteral(" − ") + plNum(m::kBendingRange3Slope) +
              QStringLiteral(" · \\f{SMYS · D}{E · t}},      gdy  \\f{D}{t} > \\f{") + lim2 +
              QStringLiteral("}{SMYS}"));

    w.heading(QStringLiteral("Minimalny promień gięcia rury [m] – trzy reguły"));
    w.text(QStringLiteral("<b>a) z praktyki</b> – ") + plNum(m::kPracticeDiameters) +
           QStringLiteral(" średnic zewnętrznych rury:"));
    w.formula(QStringLiteral("R_{prak} = \\f{") + plNum(m::kPracticeDiameters) +
              QStringLiteral(" · D}{1000}"));
    // text() is given HTML tags, whereas formula() takes the _{} and \f{}{} markup; the two are
    // not interchangeable. The span keeps the expression from being broken across lines.
    w.text(QStringLiteral(
        "<b>b) z dopuszczalnego naprężenia zginającego</b> – promień, przy którym sprężyste "
        "naprężenie od zginania <span style='white-space:nowrap'>E·D/(2R)</span> jest równe "
        "σ<sub>zdop</sub>:"));
    // This is E·D/(2R) = σ_zdop solved for R, with 1000 turning millimetres into metres. D = 508
    // mm, E = 210000 MPa and σ_zdop = 250 MPa give 106680000 / 500000 = 213,36 m.
    w.formula(QStringLiteral("R_σ = \\f{D · E}{1000 · 2σ_{zdop}}"));
    w.text(QStringLiteral(
        "<b>c) z wytycznych DCA dla przewiertów sterowanych</b> – większy z dwóch promieni: "
        "zależnego od rodzaju gruntu i zależnego od średnicy rury:"));
    // Both D and t are converted to metres under the root: D = 500 and t = 10 give √0,005, about
    // 0,0707, which k_DCA then multiplies.
    w.formulas({QStringLiteral("R_{DCA} = max(R_G, R_D)"),
                QStringLiteral("R_G = k_{DCA}\\s{\\f{D}{1000} · \\f{t}{1000}}")});
    // Both diameter limits belong to the middle formula, so this case and the last one use strict
    // signs and every D has exactly one formula.
    w.formula(QStringLiteral("R_D = \\f{D · ") + plNum(m::kDcaSmallFactor) +
              QStringLiteral("}{SMYS},      gdy  D < ") + plNum(m::kDcaSmallDiameter) +
              QStringLiteral(" mm"));
    // At D = 1000 mm the root is 1 and R_D equals the factor itself; at D = 250 mm the root is
    // 0,125.
    w.formula(QStringLiteral("R_D = ") + plNum(m::kDcaMiddleFactor) +
              QStringLiteral(" \\s{\\p{\\f{D}{1000}}^3},      gdy  ") +
              plNum(m::kDcaSmallDiameter) + QStringLiteral(" mm ≤ D ≤ ") +
              plNum(m::kDcaLargeDiameter) + QStringLiteral(" mm"));
    w.formula(QStringLiteral("R_D = ") + plNum(m::kDcaLargeFactor) +
              QStringLiteral(" \\s{\\p{\\f{D}{1000}}^3},      gdy  D > ") +
              plNum(m::kDcaLargeDiameter) + QStringLiteral(" mm"));

    QString table = QStringLiteral(
        "<table cellspacing='0' cellpadding='3' border='1' style='border-collapse:collapse'>"
        "<tr><th align='left'>Rodzaj gruntu wg DCA</th><th>k<sub>DCA</sub> [–]</th></tr>");
    // The index runs over the soil names and is used for the coefficients too, so both arrays must
    // keep the same order and the second must not be shorter. The two-argument arg() fills both
    // places in one pass, so a percent mark in a name is not substituted again.
    for (size_t i = 0; i < m::kDcaSoils.size(); ++i)
        table += QStringLiteral("<tr><td>%1</td><td align='center'>%2</td></tr>")
                     .arg(QString::fromUtf8(m::kDcaSoils[i]), plNum(m::kDcaSoilCoefficients[i]));
    table += QStringLiteral("</table>");
    w.gap(2);
    w.text(table, 16);
    w.text(QStringLiteral(
        "Projektant wybiera jedną z trzech reguł; jej promień staje się minimalnym promieniem "
        "gięcia R<sub>min</sub>, z którym porównuje się promienie łuków trajektorii (część 1). "
        "σ<sub>zdop</sub> jest też granicą naprężeń zginających przy instalacji (część 4)."));

    w.heading(QStringLiteral("Oznaczenia"));
    // Symbols are written in formula markup, descriptions in the HTML of text().
    w.legend(
        {
            {QStringLiteral("D, t"),
             QStringLiteral("średnica zewnętrzna rury i grubość jej ścianki [mm]")},
            {QStringLiteral("SMYS"),
             QStringLiteral("minimalna granica plastyczności stali rury [MPa]")},
            {QStringLiteral("E"), QStringLiteral("moduł sprężystości stali [MPa]")},
            {QStringLiteral("σ_{zdop}"), QStringLiteral("dopuszczalne naprężenie zginające [MPa]")},
            {QStringLiteral("R_{prak}, R_σ, R_{DCA}"),
             QStringLiteral("minimalne promienie gięcia wg reguł a), b), c) [m]")},
            {QStringLiteral("R_G, R_D"),
             QStringLiteral("promień reguły DCA zależny od gruntu i od średnicy [m]")},
            {QStringLiteral("k_{DCA}"), QStringLiteral("współczynnik gruntu wg DCA [–]")},
        },
        96);
}

} // namespace kretos::pictures
