#include "canvas_painter.h"

#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QPen>
#include <QSaveFile>

namespace kretos::render {
namespace {

// Larger pictures are not rendered to an image at all: 100 million pixels is 400 MB.
constexpr qint64 kMaxImagePixels = 100'000'000;

QColor toColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The canvas's state while the list is replayed; a fresh canvas draws with a black solid pen
// of one pixel, a white brush and a regular font.
struct CanvasState {
    QColor pen = Qt::black;
    int penWidth = 1;
    bool dashed = false;
    QColor brush = Qt::white;
    QPoint position;
    int fontSize = 8;
    bool bold = false;
};

QPen makePen(const CanvasState& s) {
    QPen pen(s.pen);
    if (s.penWidth <= 1) {
        // A one-pixel line covers its start and not its end point, as the canvas convention has
        // it; the flat cap gives exactly that without antialiasing.
        pen.setWidth(1);
        pen.setCosmetic(true);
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
        painter.drawLine(s.position, to);
    }
    s.position = to;
}

// Text with its top-left corner at (x, y), over an opaque background of the brush colour.
void textOut(QPainter& painter, const CanvasState& s, const QFont& face, int x, int y,
             const std::string& utf8) {
    QFont font(face);
    font.setPointSize(s.fontSize > 0 ? s.fontSize : 8);
    font.setBold(s.bold);
    painter.setFont(font);
    const QString text = QString::fromStdString(utf8);
    const QFontMetrics metrics = painter.fontMetrics();
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), s.brush);
    painter.setPen(Qt::black); // the font's colour, not the pen's
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

} // namespace

void paintCanvas(QPainter& painter, const Canvas& canvas) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFont face = painter.font();
    CanvasState s;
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
            textOut(painter, s, face, op.x, op.y, op.text);
            break;
        }
    }
    painter.restore();
}

QImage renderCanvas(const Canvas& canvas) {
    if (canvas.width <= 0 || canvas.height <= 0 ||
        static_cast<qint64>(canvas.width) * canvas.height > kMaxImagePixels)
        return {};
    QImage image(canvas.width, canvas.height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    // The picture's texts in Arial (Liberation Sans where Arial itself is not installed).
    painter.setFont(QFont(QStringLiteral("Arial")));
    paintCanvas(painter, canvas);
    return image;
}

bool writeCanvasPng(const Canvas& canvas, const QString& path) {
    const QImage image = renderCanvas(canvas);
    if (image.isNull()) return false;
    // A name that exists but is no regular file (a folder, a device such as /dev/full, a pipe)
    // is never replaced by a picture.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    // Through a temporary file beside the target, renamed over it only when everything was
    // written: a failure keeps an older picture as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace kretos::render
