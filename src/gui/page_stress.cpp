// Page "Analiza naprężeń": the installation-stress grid (points B to E and the limits), the
// status line and "OBLICZ", and the operating-stress inputs and results.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "form_builder.h"
#include "labeled_edit.h"

namespace kretos::gui {
namespace {

// Grid: row captions end at x 196, five columns of cells 60 wide, 66 apart.
constexpr int kCaptionRight = 196;
constexpr int kCellLeft = 201;
constexpr int kCellWidth = 60;
constexpr int kCellStep = 66;
constexpr int cell(int column) {
    return kCellLeft + column * kCellStep;
}

} // namespace

void buildStressPage(FormBuilder& b, QWidget* page) {
    WindowState& w = b.w;
    const Geometry& g = w.GB_AnalizaNapr.geometry;
    QGroupBox* box = b.group(page, w.GB_AnalizaNapr, g.left, g.top, g.width, g.height);

    QGroupBox* inst = b.group(box, w.GB_NaprInst, 8, 4, 535, 262);
    const char* columns[] = {"Punkt B", "Punkt C", "Punkt D", "Punkt E", "Graniczne"};
    for (int c = 0; c < 5; ++c)
        b.text(inst, QString::fromUtf8(columns[c]), cell(c), 26, kCellWidth, 15, Qt::AlignCenter);

    struct Row {
        const char* caption;
        Control* cells[5];
        int top;
    };
    const Row rows[] = {
        {"Naprężenie rozciągające [MPa]:",
         {&w.LE_NaprRozcB, &w.LE_NaprRozcC, &w.LE_NaprRozcD, &w.LE_NaprRozcE, &w.LE_NaprRozcG},
         48},
        {"Naprężenie zginające [MPa]:",
         {&w.LE_NaprZginB, &w.LE_NaprZginC, &w.LE_NaprZginD, &w.LE_NaprZginE, &w.LE_NaprZginG},
         78},
        {"Ciśnienie różnicowe [kPa]:",
         {&w.LE_CisnRoznB, &w.LE_CisnRoznC, &w.LE_CisnRoznD, &w.LE_CisnRoznE, nullptr},
         108},
        {"Naprężenie obwodowe [MPa]:",
         {&w.LE_NaprObwB, &w.LE_NaprObwC, &w.LE_NaprObwD, &w.LE_NaprObwE, &w.LE_NaprObwG},
         138},
        {"rozciągające + zginające [-]:",
         {&w.LE_NaprLaczRZB, &w.LE_NaprLaczRZC, &w.LE_NaprLaczRZD, &w.LE_NaprLaczRZE,
          &w.LE_NaprLaczRZG},
         194},
        {"rozciąg. + zgin. + obwodowe [-]:",
         {&w.LE_NaprLaczRZOB, &w.LE_NaprLaczRZOC, &w.LE_NaprLaczRZOD, &w.LE_NaprLaczRZOE,
          &w.LE_NaprLaczRZOG},
         224},
    };
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // The two combined criteria share a heading line above them.
    b.text(inst, QStringLiteral("Kryterium naprężeń lączonych"), 4, 176, kCaptionRight - 4, 15,
           right);
    for (const Row& r : rows) {
        const QString caption = QString::fromUtf8(r.caption);
        b.text(inst, caption, 4, r.top, kCaptionRight - 4, 21, right);
        for (int c = 0; c < 5; ++c) {
            if (!r.cells[c]) continue;
            // A cell is announced by its row and column: "Naprężenie rozciągające [MPa] –
            // Punkt B".
            LabeledEdit* field = b.result(inst, *r.cells[c], cell(c), r.top, kCellWidth);
            field->edit()->setAccessibleName(accessibleCaption(caption) + QStringLiteral(" – ") +
                                             QString::fromUtf8(columns[c]));
        }
    }

    // The verdict's line has no label of its own: a screen reader names it by this.
    b.status(box, w.LE_Naprez_Status, 8, 290, 535, 23)
        ->edit()
        ->setAccessibleName(QStringLiteral("Stan analizy naprężeń"));
    b.button(box, w.B_OblNapr, 8 + (535 - 92) / 2, 340, 92, 27);

    // Operating stresses: inputs, the vehicles, then the results, one column.
    QGroupBox* oper = b.group(box, w.GB_NaprEkspl, 551, 4, 370, 394);
    constexpr int kEditLeft = 300, kEditWidth = 58, kTop = 22, kStep = 23;
    int i = 0;
    for (Control* c : {&w.LE_TempMont, &w.LE_TempEkspl, &w.LE_WysokGrunt, &w.LE_SlupWody,
                       &w.LE_wodaGrunt, &w.LE_podcisn, &w.LE_gestGrunt, &w.LE_CisnWewnR})
        b.input(oper, *c, kEditLeft, kTop + kStep * i++, kEditWidth);
    const int vehiclesTop = kTop + kStep * i++;
    constexpr int kVehiclesWidth = 100;
    QLabel* vehicles = b.text(oper, QStringLiteral("Pojazdy:"), 8, vehiclesTop,
                              kEditLeft + kEditWidth - kVehiclesWidth - 5 - 8, 21, right);
    vehicles->setToolTip(qs(w.CB_pojazdyObc.hint));
    nameAfterLabel(b.combo(oper, w.CB_pojazdyObc, kEditLeft + kEditWidth - kVehiclesWidth,
                           vehiclesTop, kVehiclesWidth, 21),
                   vehicles);
    for (Control* c : {&w.LE_NaprTermiczne, &w.LE_sumObcRury, &w.LE_NaprObwodObc, &w.LE_NaprScinObc,
                       &w.LE_NaprScin, &w.LE_DopNapObwod, &w.LE_DopNaprScin})
        b.result(oper, *c, kEditLeft, kTop + kStep * i++, kEditWidth);

    // Tab reads the left group ("OBLICZ" under the results), then the operating inputs with
    // the vehicles.
    b.tabOrder({&w.B_OblNapr, &w.LE_TempMont, &w.LE_TempEkspl, &w.LE_WysokGrunt, &w.LE_SlupWody,
                &w.LE_wodaGrunt, &w.LE_podcisn, &w.LE_gestGrunt, &w.LE_CisnWewnR,
                &w.CB_pojazdyObc});
}

} // namespace kretos::gui
