/*
 * Paints one small drawing for both a widget and the program icon. paintEvent and programIconImage
 * each hand their own painter and rectangle to the static paint, and programIcon collects the
 * images it makes at three sizes. Positions are fractions of the rectangle, so the drawing
 * stretches with it, while pen widths stay fixed.
 */
#include "profile_sketch.h"

#include <QPainter>
#include <QPainterPath>

namespace kretos::gui {

ProfileSketch::ProfileSketch(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
}

void ProfileSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paint(p, QRectF(rect()), true);
}

QImage programIconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so it is cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    ProfileSketch::paint(p, QRectF(0, 0, size, size), false);
    return image;
}

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 32, 64})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}

// `framed` adds the point names and the border, which the icons go without. The caller's painter
// state is saved and restored around the drawing.
void ProfileSketch::paint(QPainter& p, const QRectF& r, bool framed) {
    p.save();
    p.translate(r.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const double w = r.width(), h = r.height();
    const double ground = h * 0.30;

    // Sky, soil and the watercourse in the middle.
    p.fillRect(QRectF(0, 0, w, h), QColor(226, 238, 250));
    p.fillRect(QRectF(0, ground, w, h - ground), QColor(205, 170, 120));
    QPainterPath river;
    river.moveTo(w * 0.36, ground);
    // A quadratic curve reaches half way to its control point: the river bed is 0.11 h below
    // ground, at 0.41 h.
    river.quadTo(w * 0.5, ground + h * 0.22, w * 0.64, ground);
    river.closeSubpath();
    p.fillPath(river, QColor(90, 150, 210));
    p.setPen(QPen(QColor(0, 128, 0), 2));
    p.drawLine(QPointF(0, ground), QPointF(w * 0.36, ground));
    p.drawLine(QPointF(w * 0.64, ground), QPointF(w, ground));

    // The bore: down at the entry angle, along the bottom, up to the exit point.
    QPainterPath bore;
    bore.moveTo(w * 0.12, ground);
    // The middle of this curve lies at 0.25 * 0.30 h + 0.75 * 0.78 h = 0.66 h, well below the
    // river bed.
    bore.cubicTo(w * 0.28, h * 0.78, w * 0.72, h * 0.78, w * 0.90, ground);
    p.setPen(QPen(QColor(227, 135, 71), 3));
    p.drawPath(bore);

    // The rig at the entry point: a frame leaning along the bore.
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(w * 0.02, ground - h * 0.10, w * 0.12, h * 0.10));
    p.drawLine(QPointF(w * 0.04, ground - h * 0.10), QPointF(w * 0.12, ground));

    if (framed) {
        // Entry and exit points, named.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(w * 0.12, ground), 2.5, 2.5);
        p.drawEllipse(QPointF(w * 0.90, ground), 2.5, 2.5);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(10);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(w * 0.10, ground - h * 0.13), QStringLiteral("F"));
        p.drawText(QPointF(w * 0.89, ground - h * 0.04), QStringLiteral("A"));
        p.setPen(QPen(QColor(160, 160, 160), 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the 1 px line inside the rectangle.
        p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    }
    p.restore();
}

} // namespace kretos::gui
