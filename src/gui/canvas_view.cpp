/*
 * Shows a recorded Canvas through a cached image. setCanvas notes what changed and asks for a
 * repaint, and the next paintEvent replays the operations into the cache before copying it to the
 * widget. Several changes between two paints thus cost one replay.
 */
#include "canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "canvas_painter.h"

namespace kretos::gui {

CanvasView::CanvasView(const QString& name, Mode mode, QWidget* parent)
    : QWidget(parent), mode_(mode) {
    setObjectName(name);
    // Natural mode fills the whole exposed area itself; Stretch may paint nothing when there is no
    // picture, so Qt must still erase behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, mode_ == Mode::Natural);
}

void CanvasView::setCanvas(const Canvas* canvas, unsigned long long generation) {
    const QSize size = canvas ? QSize(canvas->width, canvas->height) : QSize();
    const std::size_t ops = canvas ? canvas->ops.size() : 0;
    if (canvas == canvas_ && generation == generation_ && ops == opCount_ && size == canvasSize_)
        return;
    canvas_ = canvas;
    generation_ = generation;
    opCount_ = ops;
    canvasSize_ = size;
    dirty_ = true;
    update();
}

void CanvasView::replay() {
    dirty_ = false;
    ++replays_;
    if (!canvas_ || canvas_->width <= 0 || canvas_->height <= 0) {
        cache_ = QImage();
        return;
    }
    // The image is reused while the picture keeps its size.
    if (cache_.size() != canvasSize_)
        cache_ = QImage(canvasSize_, QImage::Format_ARGB32_Premultiplied);
    cache_.fill(Qt::white);
    QPainter p(&cache_);
    render::paintCanvas(p, *canvas_);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    if (dirty_) replay();
    QPainter p(this);
    if (mode_ == Mode::Natural) {
        p.fillRect(event->rect(), Qt::white);
        if (!cache_.isNull()) p.drawImage(event->rect().topLeft(), cache_, event->rect());
        return;
    }
    if (cache_.isNull()) return;
    p.drawImage(rect(), cache_);
}

} // namespace kretos::gui
