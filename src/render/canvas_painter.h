#pragma once
// Replays a core display list (kretos::Canvas) with QPainter: the one drawing routine for the
// window's picture and for exported images.
#include <QImage>
#include <QString>

#include "drawing/canvas.h"

class QPainter;

namespace kretos::render {

// Paints every operation of the canvas, in order, onto the painter (canvas pixels = device
// pixels, origin at the top-left corner).
void paintCanvas(QPainter& painter, const Canvas& canvas);

// The canvas as an image of its own size, on white.
QImage renderCanvas(const Canvas& canvas);

// Writes renderCanvas(canvas) as PNG; false when the file cannot be written.
bool writeCanvasPng(const Canvas& canvas, const QString& path);

} // namespace kretos::render
