#include "canvas_painter.h"

#include "bundled_fonts.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

namespace kretos::render {
namespace {

// Larger pictures are not rendered to an image at all: 100 million pixels is 400 MB.
constexpr qint64 kMaxImagePixels = 100'000'000;

QColor toColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// A fresh canvas writes in 11 pixels (an 8-point font at 96 dpi).
constexpr int kDefaultFontPixels = 11;

// The canvas's state while the list is replayed; a fresh canvas draws with a black solid pen
// of one pixel, a white brush and a regular font.
struct CanvasState {
    QColor pen = Qt::black;
    int penWidth = 1;
    bool dashed = false;
    QColor brush = Qt::white;
    QPoint position;
    int fontSize = kDefaultFontPixels;
    bool bold = false;
    // True when one canvas pixel is one device pixel (the painter only translates).
    bool pixelExact = true;
};

QPen makePen(const CanvasState& s) {
    QPen pen(s.pen);
    if (s.penWidth <= 1) {
        // A one-pixel line covers its start and not its end point, as the canvas convention has
        // it; the flat cap gives exactly that without antialiasing. On a scaled painter the
        // line is one canvas pixel wide, so it grows with the texts and the wider pens.
        pen.setWidth(1);
        pen.setCosmetic(s.pixelExact);
        pen.setCapStyle(Qt::FlatCap);
    } else {
        pen.setWidth(s.penWidth);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    pen.setStyle(s.dashed ? Qt::DashLine : Qt::SolidLine);
    return pen;
}

void lineTo(QPainter& painter, CanvasState& s, QPoint to) {
    // A one-pixel line of no length paints nothing, its only point being its end point.
    if (to != s.position || s.penWidth > 1) {
        painter.setPen(makePen(s));
        if (s.pixelExact) {
            painter.drawLine(s.position, to);
        } else {
            // A line at canvas row y covers the pixel row from y to y + 1; scaled, it is drawn
            // along that row's middle so that it covers the same band of the picture.
            const QPointF half(0.5, 0.5);
            painter.drawLine(QPointF(s.position) + half, QPointF(to) + half);
        }
    }
    s.position = to;
}

// Text with its top-left corner at (x, y), over an opaque background of the brush colour.
void textOut(QPainter& painter, const CanvasState& s, int x, int y, const std::string& utf8) {
    painter.setFont(canvasFont(s.fontSize > 0 ? s.fontSize : kDefaultFontPixels, s.bold));
    const QString text = QString::fromStdString(utf8);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), s.brush);
    painter.setPen(Qt::black); // the font's colour, not the pen's
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

QFont canvasFont(int pixelSize, bool bold) {
    // Where Arial is missing its metric twin takes its place, whatever the system's own font
    // configuration would pick, so texts have the same widths on every machine.
    useBundledFonts();
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(std::max(1, pixelSize));
    font.setBold(bold);
    return font;
}

void paintCanvas(QPainter& painter, const Canvas& canvas, QPointF origin, double scale) {
    if (!(scale > 0.0) || !std::isfinite(scale)) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(origin);
    painter.scale(scale, scale);
    CanvasState s;
    s.pixelExact = painter.deviceTransform().type() <= QTransform::TxTranslate;
    for (const CanvasOp& op : canvas.ops) {
        switch (op.kind) {
        case CanvasOp::PenColor:
            s.pen = toColor(op.color);
            break;
        case CanvasOp::PenWidth:
            s.penWidth = op.value;
            break;
        case CanvasOp::PenStyle:
            s.dashed = op.value != 0;
            break;
        case CanvasOp::BrushColor:
            s.brush = toColor(op.color);
            break;
        case CanvasOp::FillRect:
            if (op.x2 > op.x && op.y2 > op.y)
                painter.fillRect(QRect(op.x, op.y, op.x2 - op.x, op.y2 - op.y), s.brush);
            break;
        case CanvasOp::MoveTo:
            s.position = QPoint(op.x, op.y);
            break;
        case CanvasOp::LineTo:
            lineTo(painter, s, QPoint(op.x, op.y));
            break;
        case CanvasOp::FontSize:
            s.fontSize = op.value;
            break;
        case CanvasOp::FontBold:
            s.bold = op.value != 0;
            break;
        case CanvasOp::TextOut:
            textOut(painter, s, op.x, op.y, op.text);
            break;
        }
    }
    painter.restore();
}

double paintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target) {
    if (canvas.width <= 0 || canvas.height <= 0 || !target.isValid()) return 0.0;
    const double scale = std::min(target.width() / canvas.width, target.height() / canvas.height);
    const QPointF origin(target.left() + (target.width() - scale * canvas.width) / 2,
                         target.top() + (target.height() - scale * canvas.height) / 2);
    paintCanvas(painter, canvas, origin, scale);
    return scale;
}

QImage renderCanvas(const Canvas& canvas, double scale) {
    if (canvas.width <= 0 || canvas.height <= 0 || !(scale > 0.0) || !std::isfinite(scale))
        return {};
    const double w = std::ceil(canvas.width * scale), h = std::ceil(canvas.height * scale);
    if (w * h > static_cast<double>(kMaxImagePixels)) return {};
    QImage image(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCanvas(painter, canvas, QPointF(), scale);
    return image;
}

ContentWriter canvasPng(const Canvas& canvas, double scale) {
    return [&canvas, scale](QIODevice& device) {
        const QImage image = renderCanvas(canvas, scale);
        if (image.isNull()) return false;
        QImageWriter writer(&device, "png");
        return writer.write(image);
    };
}

FileError writeCanvasPngFile(const Canvas& canvas, const QString& path, double scale) {
    return writeFile(path, canvasPng(canvas, scale));
}

bool writeCanvasPng(const Canvas& canvas, const QString& path, double scale) {
    return !writeCanvasPngFile(canvas, path, scale);
}

} // namespace kretos::render
