// Page "Dane wyjściowe": pipe and installation data, the allowable bending stress with the
// three minimum-bend-radius rules, the soil type and the ballast.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "form_builder.h"
#include "labeled_edit.h"

namespace kretos::gui {
namespace {

// Pipe data column (its edits line up with the allowable bending stress below it) and the
// installation data column on the right, both 24 pixels a row.
constexpr int kPipeEditLeft = 289;
constexpr int kPipeEditWidth = 60;
constexpr int kInstallEditLeft = 726;
constexpr int kInstallEditWidth = 62;
constexpr int kFirstTop = 8;
constexpr int kRowStep = 24;

// A list with its label ending just left of it, on the list's middle line.
void listWithLabel(FormBuilder& b, QWidget* box, Control& label, Control& list, int left, int top,
                   int width) {
    constexpr int kHeight = 22, kGap = 5;
    QComboBox* combo = b.combo(box, list, left, top, width, kHeight);
    QLabel* l = b.label(box, label, 0, top, -1, kHeight);
    l->move(left - kGap - l->width(), top);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    nameAfterLabel(combo, l);
}

// A radio button without a caption of its own is named after the rule heading and its row.
void nameRadio(QRadioButton* radio, const Control& heading, const Control& row) {
    radio->setAccessibleName(accessibleCaption(qs(heading.text)) + QStringLiteral(": ") +
                             accessibleCaption(qs(row.caption)));
}

} // namespace

void buildPipePage(FormBuilder& b, QWidget* page) {
    WindowState& w = b.w;
    const Geometry& g = w.GroupBoxRura.geometry;
    QGroupBox* box = b.group(page, w.GroupBoxRura, g.left, g.top, g.width, g.height);

    Control* pipe[] = {&w.LE_Dz, &w.LE_GrS, &w.LE_grubPowOchr, &w.LE_SMYS};
    for (int i = 0; i < 4; ++i)
        b.input(box, *pipe[i], kPipeEditLeft, kFirstTop + i * kRowStep, kPipeEditWidth);

    Control* install[] = {
        &w.LE_modulE,        &w.LE_WspPoissona,   &w.LE_OporPluczki,       &w.LE_WspTarcia,
        &w.LE_CobjStali,     &w.LE_CiezarObjWody, &w.LE_Ciezar_ObjPluczki, &w.LE_CisnHK,
        &w.LE_WspObciazenia, &w.LE_WspBezpiecz};
    for (int i = 0; i < 10; ++i)
        b.input(box, *install[i], kInstallEditLeft, kFirstTop + i * kRowStep, kInstallEditWidth);

    // Allowable bending stress and the radius rules.
    b.result(box, w.LE_DopNapZgin, 289, 104, 60);
    b.label(box, w.L_Wynika, 95, 146);
    b.result(box, w.LE_Praktyki, 289, 170, 60);
    b.result(box, w.LE_dopuszczNZ, 289, 202, 60);
    b.result(box, w.LE_DCA, 289, 234, 60);
    nameRadio(b.radio(box, w.RB_praktyki, 357, 174), w.L_Wynika, w.LE_Praktyki);
    nameRadio(b.radio(box, w.RB_Nzd, 357, 206), w.L_Wynika, w.LE_dopuszczNZ);
    nameRadio(b.radio(box, w.RB_DCA, 357, 238), w.L_Wynika, w.LE_DCA);
    listWithLabel(b, box, w.L_Grunt_DCA, w.CB_Grunt_DCA, 202, 266, 185);
    b.button(box, w.B_Obl_DNZ, 288, 304, 84, 25);

    listWithLabel(b, box, w.L_balastowanie, w.CB_balast, 558, 300, 56);
    listWithLabel(b, box, w.L_cieczbalastujaca, w.CB_cieczbalast, kInstallEditLeft, 300,
                  kInstallEditWidth + 10);

    // Tab reads the page column by column: the pipe data with the allowable bending below
    // them, then the installation data with the ballast below them.
    b.tabOrder({&w.LE_Dz,         &w.LE_GrS,           &w.LE_grubPowOchr,   &w.LE_SMYS,
                &w.RB_praktyki,   &w.RB_Nzd,           &w.RB_DCA,           &w.CB_Grunt_DCA,
                &w.B_Obl_DNZ,     &w.LE_modulE,        &w.LE_WspPoissona,   &w.LE_OporPluczki,
                &w.LE_WspTarcia,  &w.LE_CobjStali,     &w.LE_CiezarObjWody, &w.LE_Ciezar_ObjPluczki,
                &w.LE_CisnHK,     &w.LE_WspObciazenia, &w.LE_WspBezpiecz,   &w.CB_balast,
                &w.CB_cieczbalast});
}

} // namespace kretos::gui
