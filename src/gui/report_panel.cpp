// The report configuration panel P_SkladRaport: a title bar with its close label, the choice
// of the site picture, the report's sections and two buttons. It lies over the pages, hidden
// until the report menu shows it.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <algorithm>

#include "about_panel.h"
#include "form_builder.h"
#include "report/report_sections.h"

namespace kretos::gui {
namespace {

void place(QWidget* widget, const Control& c) {
    const Geometry& g = c.geometry;
    widget->setGeometry(g.left, g.top, g.width, g.height);
}

// A button inside a group box: the design's places count from the box's client area, below
// its caption, where Qt counts from the box's outer edge. It is never narrower than its text.
void placeInGroup(QWidget* widget, const QGroupBox* box, const Control& c) {
    const Geometry& g = c.geometry;
    const int captionHeight = box->fontMetrics().height() + 2;
    widget->setGeometry(g.left + 2, g.top + captionHeight,
                        std::max(g.width, widget->sizeHint().width()), g.height);
}

} // namespace

void buildReportPanel(FormBuilder& b, QWidget* clientArea) {
    WindowState& w = b.w;
    auto* panel = new QFrame(clientArea);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    place(panel, w.P_SkladRaport);
    b.add(w.P_SkladRaport, panel);
    panel->setVisible(w.P_SkladRaport.visible);

    // Title bar: the caption centred on the light 3-D face colour.
    const Geometry& tg = w.L_OknoCaptSkladRap.geometry;
    QLabel* bar = b.label(panel, w.L_OknoCaptSkladRap, tg.left, tg.top, tg.width, tg.height);
    bar->setAlignment(Qt::AlignCenter);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));
    bar->setPalette(pal);

    auto* close = new CloseLabel(qs(w.L_Krzyzyk.text), panel);
    place(close, w.L_Krzyzyk);
    close->setAlignment(Qt::AlignCenter);
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    b.add(w.L_Krzyzyk, close);

    const Geometry& pg = w.GB_WybierzRysunek.geometry;
    QGroupBox* pictures = b.group(panel, w.GB_WybierzRysunek, pg.left, pg.top, pg.width, pg.height);
    for (Control* c : {&w.RB_TerenPlaski, &w.RB_Nasyp, &w.RB_CiekWodny})
        placeInGroup(b.radio(pictures, *c, 0, 0), pictures, *c);

    const Geometry& sg = w.GB_SkladoweRaportu.geometry;
    QGroupBox* sections =
        b.group(panel, w.GB_SkladoweRaportu, sg.left, sg.top, sg.width, sg.height);
    for (const ReportSectionKind& s : reportSections()) {
        Control& c = w.*s.checkBox;
        placeInGroup(b.check(sections, c, 0, 0), sections, c);
    }

    for (Control* c : {&w.B_ZatwierdzSkladRap, &w.B_GenerRaport}) {
        const Geometry& g = c->geometry;
        b.button(panel, *c, g.left, g.top, g.width, g.height);
    }
}

} // namespace kretos::gui
