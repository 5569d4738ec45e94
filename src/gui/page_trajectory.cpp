// Page "Trajektoria przewiertu": the geometry inputs with their up-downs and link brackets,
// the computed lengths, radii and forces, the status line, the obstacle group, the probe
// read-outs and, below the group box, the probe slider over the profile picture.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSlider>

#include "canvas_view.h"
#include "form_builder.h"
#include "labeled_edit.h"
#include "link_bracket.h"
#include "track_bar.h"
#include "up_down.h"

namespace kretos::gui {
namespace {

constexpr int kRowTop = 8;
constexpr int kRowStep = 25;
constexpr int row(int i) {
    return kRowTop + i * kRowStep;
}

// Inputs: edits at x 174, the up-downs right beside them, the brackets after those.
constexpr int kInputLeft = 174;
constexpr int kInputWidth = 50;
constexpr int kUpDownLeft = kInputLeft + kInputWidth + 2;
constexpr int kUpDownWidth = 16;
constexpr int kBracketLeft = kUpDownLeft + kUpDownWidth + 2;
constexpr int kBracketWidth = 14;
constexpr int kEditHeight = 21;

// A depth or angle input with its up-down and hidden companion.
void steppedInput(FormBuilder& b, QWidget* box, Control& field, Control& upDown, Control& companion,
                  int top) {
    b.input(box, field, kInputLeft, top, kInputWidth);
    b.upDown(box, upDown, kUpDownLeft, top, kUpDownWidth, kEditHeight);
    b.input(box, companion, kInputLeft, top, kInputWidth);
}

// The bracket joining the fields at rows `upper` and `upper + 1`, with the link box on it.
void linkBracket(FormBuilder& b, QWidget* box, Control& check, int upper) {
    const int y1 = row(upper) + kEditHeight / 2;
    const int y2 = row(upper + 1) + kEditHeight / 2;
    new LinkBracket(kBracketLeft, y1, kBracketWidth, y2, box);
    QCheckBox* cb = b.check(box, check, 0, 0);
    const QSize s = cb->sizeHint();
    cb->setGeometry(kBracketLeft + kBracketWidth - 1 - s.width() / 2,
                    (y1 + y2) / 2 - s.height() / 2, s.width(), s.height());
}

} // namespace

void buildTrajectoryPage(FormBuilder& b, QWidget* page) {
    WindowState& w = b.w;
    const Geometry& g = w.GB_Trajektoria.geometry;
    QGroupBox* box = b.group(page, w.GB_Trajektoria, g.left, g.top, g.width, g.height);

    // Geometry inputs, in the order of the Enter chain.
    b.input(box, w.LE_Traj_L, kInputLeft, row(0), kInputWidth);
    b.input(box, w.LE_prostyL5, kInputLeft, row(1), kInputWidth);
    b.input(box, w.LE_prostyL1, kInputLeft, row(2), kInputWidth);
    b.input(box, w.LE_Traj_MinR, kInputLeft, row(3), kInputWidth);
    steppedInput(b, box, w.LE_Traj_Hwe, w.UD_Traj_Hwe, w.LabeledEdit1, row(4));
    steppedInput(b, box, w.LE_Traj_Hwy, w.UD_Traj_Hwy, w.LabeledEdit2, row(5));
    linkBracket(b, box, w.CB_PolaczH, 4);
    steppedInput(b, box, w.LE_Traj_alfa, w.UD_Traj_KatWe, w.LabeledEdit3, row(6));
    steppedInput(b, box, w.LE_Traj_beta, w.UD_Traj_KatWy, w.LabeledEdit4, row(7));
    linkBracket(b, box, w.CB_PolaczK, 6);

    // Computed lengths and radii, then the forces with the status line under them.
    constexpr int kLengthLeft = 420, kLengthWidth = 55;
    b.result(box, w.LE_Traj_L2, kLengthLeft, row(0), kLengthWidth);
    b.result(box, w.LE_Traj_L3, kLengthLeft, row(1), kLengthWidth);
    b.result(box, w.LE_Traj_L4, kLengthLeft, row(2), kLengthWidth);
    b.result(box, w.LE_Traj_Rwe, kLengthLeft, row(3), kLengthWidth);
    b.result(box, w.LE_Traj_Rwy, kLengthLeft, row(4), kLengthWidth);
    constexpr int kForceLeft = 688, kForceWidth = 62;
    b.result(box, w.LE_DopSilaCiagn, kForceLeft, row(0), kForceWidth);
    b.result(box, w.LE_SilaCiagn, kForceLeft, row(1), kForceWidth);
    constexpr int kStatusLeft = 486;
    // The verdict's line has no label of its own: a screen reader names it by this.
    b.status(box, w.LE_Traj_Status, kStatusLeft, row(2) + 4, kForceLeft + kForceWidth - kStatusLeft)
        ->edit()
        ->setAccessibleName(QStringLiteral("Stan trajektorii"));

    // Obstacles.
    QGroupBox* obstacles = b.group(box, w.GB_Przeszkody, 396, 213, 354, 79);
    b.input(obstacles, w.LE_WprowOdlegPrzesz, 206, 24, 50);
    b.input(obstacles, w.LE_ZaglPrzesz, 206, 50, 50);
    b.button(obstacles, w.B_WprowadzPrzeszk, 266, 23, 80, 23);
    b.button(obstacles, w.B_UsunPrzeszk, 266, 49, 52, 23);
    b.button(obstacles, w.B_NastepnaPrzesz, 322, 49, 24, 23);

    // Probe read-outs: captions right-aligned, as they change with the probe's segment.
    constexpr int kProbeEditLeft = 288, kProbeEditWidth = 100;
    Control* captions[] = {&w.L_OdlgOpis, &w.L_ZaglPrzew, &w.L_ZaglPrzesz};
    Control* readOuts[] = {&w.E_odlgPokaz, &w.E_ZaglOsiPrzew, &w.E_ZaglPrzeszkody};
    for (int i = 0; i < 3; ++i) {
        const int top = 218 + i * kRowStep;
        QLabel* l = b.label(box, *captions[i], 4, top, kProbeEditLeft - 5 - 4, kEditHeight);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The caption changes with the segment; as the read-out's buddy it names it all along.
        l->setBuddy(b.readOut(box, *readOuts[i], kProbeEditLeft, top, kProbeEditWidth));
    }

    // Slider and picture; their sizes follow the window in every recomputation.
    auto* slider = new TrackBar(page);
    b.add(w.TrackBar1, slider);
    slider->setRange(w.TrackBar1.minimum, w.TrackBar1.maximum);
    slider->setValue(w.TrackBar1.position);

    auto* scroll = new QScrollArea(page);
    scroll->setWidgetResizable(false);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    b.add(w.ScrollBox1, scroll);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1_content"));
    scroll->setWidget(content);
    b.add(w.Image1, new CanvasView(QStringLiteral("Image1"), CanvasView::Mode::Natural, content));
    b.add(w.Image_Kreska,
          new CanvasView(QStringLiteral("Image_Kreska"), CanvasView::Mode::Stretch, content));

    // Tab reads the geometry column (each link box after the two fields it links), then the
    // obstacle group (its two fields, then its buttons), then the probe slider below.
    b.tabOrder({&w.LE_Traj_L, &w.LE_prostyL5, &w.LE_prostyL1, &w.LE_Traj_MinR, &w.LE_Traj_Hwe,
                &w.LE_Traj_Hwy, &w.CB_PolaczH, &w.LE_Traj_alfa, &w.LE_Traj_beta, &w.CB_PolaczK,
                &w.LE_WprowOdlegPrzesz, &w.LE_ZaglPrzesz, &w.B_WprowadzPrzeszk, &w.B_UsunPrzeszk,
                &w.B_NastepnaPrzesz, &w.TrackBar1});
}

} // namespace kretos::gui
