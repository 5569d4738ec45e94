// The one routine that paints a laid-out page: preview, printer, PDF and PNG all come here.
#include <QPainter>
#include <QPen>

#include "canvas_painter.h"
#include "report_document.h"

namespace kretos::report {
namespace {

void paintLine(QPainter& painter, const PlacedLine& l) {
    QPen pen(l.color, l.width, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    if (!l.isDouble) {
        painter.drawLine(l.line);
        return;
    }
    // Two lines one line width apart, on either side of the line's place.
    const QLineF normal = l.line.normalVector().unitVector();
    const QPointF offset = (normal.p2() - normal.p1()) * l.width;
    painter.drawLine(l.line.translated(-offset));
    painter.drawLine(l.line.translated(offset));
}

} // namespace

void ReportDocument::paintPage(QPainter& painter, int index) const {
    if (index < 0 || index >= pageCount()) return;
    const ReportPage& page = pages[static_cast<size_t>(index)];
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedPicture& p : page.pictures)
        painter.drawImage(p.drawn, p.image);
    // Drawings as vectors, by the one routine that paints the program's display lists.
    // A drawing never paints past its box (the profile of an inconsistent geometry would).
    for (const PlacedDrawing& d : page.drawings) {
        if (!d.canvas) continue;
        painter.save();
        painter.setClipRect(d.box, Qt::IntersectClip);
        render::paintCanvas(painter, *d.canvas, d.box);
        painter.restore();
    }
    for (const PlacedLine& l : page.lines)
        paintLine(painter, l);
    for (const PlacedTextLine& t : page.texts) {
        painter.setPen(t.color);
        for (const QGlyphRun& run : t.runs)
            painter.drawGlyphRun(t.origin, run);
    }
    painter.restore();
}

void ReportDocument::paintPage(QPainter& painter, int index, const QRectF& target) const {
    const QSizeF size = pageSizePx();
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / size.width(), target.height() / size.height());
    paintPage(painter, index);
    painter.restore();
}

QString ReportDocument::pageText(int index) const {
    QString text;
    if (index < 0 || index >= pageCount()) return text;
    for (const PlacedTextLine& t : pages[static_cast<size_t>(index)].texts) {
        text += t.text;
        text += u'\n';
    }
    return text;
}

} // namespace kretos::report
