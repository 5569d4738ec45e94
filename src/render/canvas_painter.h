#pragma once
// Replays a core display list (kretos::Canvas) with QPainter: the one drawing routine for the
// window's picture, exported images, the printer and PDF. Lines, fills and texts are all given
// in canvas pixels and scale together, so a picture keeps its proportions on any device.
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>

#include "drawing/canvas.h"
#include "output_files.h"

class QPainter;

namespace kretos::render {

// The face of every text a canvas paints: Arial, resolved to its metric twin Liberation Sans
// where Arial itself is not installed, at `pixelSize` canvas pixels.
QFont canvasFont(int pixelSize, bool bold);

// Paints every operation of the canvas, in order, with the canvas's top-left corner at
// `origin` (painter coordinates) and `scale` painter units per canvas pixel. At a scale of 1 on
// a pixel device one canvas pixel is one device pixel and one-pixel lines follow the canvas's
// pixel conventions exactly; at any other scale pens, dashes and texts grow together.
void paintCanvas(QPainter& painter, const Canvas& canvas, QPointF origin = {}, double scale = 1.0);

// Paints the canvas as large as fits into `target` with its proportions kept, centred there.
// The scale used is returned (0 for an empty canvas or target, which paints nothing).
double paintCanvas(QPainter& painter, const Canvas& canvas, const QRectF& target);

// The canvas as an image `scale` times its own size, on white; a null image when the canvas is
// empty or the image would be unreasonably large.
QImage renderCanvas(const Canvas& canvas, double scale = 1.0);

// renderCanvas(canvas, scale) as PNG, for writeFile or OutputFiles::prepare (false when the
// picture cannot be made or written). The canvas must outlive the writer.
ContentWriter canvasPng(const Canvas& canvas, double scale = 1.0);

// Writes renderCanvas(canvas, scale) as PNG to `path` (writeFile); empty on success, else why
// not. The old file keeps what it held when the picture cannot be written.
FileError writeCanvasPngFile(const Canvas& canvas, const QString& path, double scale = 1.0);
// The same; true when written.
bool writeCanvasPng(const Canvas& canvas, const QString& path, double scale = 1.0);

} // namespace kretos::render
