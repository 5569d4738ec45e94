// The about panel P_Oprogramie: a title bar with its close label, the program's name and
// version, a picture and the button back to the program. It lies over the pages, hidden
// until "O programie" shows it.
#include "about_panel.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "form_builder.h"
#include "profile_sketch.h"

namespace kretos::gui {

CloseLabel::CloseLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setAutoFillBackground(true);
    setHovered(false);
}

void CloseLabel::setHovered(bool hovered) {
    hovered_ = hovered;
    QPalette pal = palette();
    // The window colour on the active-border colour (a dark grey); black while hovered.
    pal.setColor(QPalette::Window, hovered ? QColor(Qt::black) : QColor(96, 96, 96));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Base));
    setPalette(pal);
}

void CloseLabel::enterEvent(QEnterEvent*) {
    setHovered(true);
}
void CloseLabel::leaveEvent(QEvent*) {
    setHovered(false);
}
void CloseLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
void CloseLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

void buildAboutPanel(FormBuilder& b, QWidget* clientArea) {
    WindowState& w = b.w;
    auto* panel = new QFrame(clientArea);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    const Geometry& g = w.P_Oprogramie.geometry;
    panel->setGeometry(g.left, g.top, g.width, g.height);
    b.add(w.P_Oprogramie, panel);
    panel->setVisible(w.P_Oprogramie.visible);

    QLabel* bar = b.label(panel, w.L_Oprogramie, 0, 0, 559, 31);
    bar->setAlignment(Qt::AlignCenter);
    QFont title = bar->font();
    title.setPixelSize(12);
    bar->setFont(title);
    bar->setAutoFillBackground(true);
    QPalette pal = bar->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Light));
    bar->setPalette(pal);

    auto* close = new CloseLabel(qs(w.L_ZamknijOprog.text), panel);
    close->setGeometry(524, 0, 33, 22);
    close->setAlignment(Qt::AlignCenter);
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    b.add(w.L_ZamknijOprog, close);

    b.label(panel, w.Label5, 46, 47);
    b.label(panel, w.Label1, 229, 64);
    QLabel* version = b.label(panel, w.Label10, 232, 86, -1, 18);
    QFont big = version->font();
    big.setPixelSize(13);
    version->setFont(big);
    version->resize(version->fontMetrics().horizontalAdvance(version->text()) + 2, 18);

    auto* picture = new ProfileSketch(QStringLiteral("Image2"), panel);
    const Geometry& pg = w.Image2.geometry;
    picture->setGeometry(pg.left, pg.top, pg.width, pg.height);
    b.add(w.Image2, picture);

    // The program's licence and where the notices of what it ships lie.
    auto* licence = new QLabel(
        QStringLiteral("Licencja: GPL-3.0-or-later; składniki: zobacz plik NOTICES.txt "
                       "w folderze programu"),
        panel);
    licence->setObjectName(QStringLiteral("L_Licencja"));
    licence->setGeometry(40, 284, 480, 24);
    licence->setWordWrap(true);

    const Geometry& bg = w.Button1.geometry;
    b.button(panel, w.Button1, bg.left, bg.top, bg.width, bg.height);
}

} // namespace kretos::gui
