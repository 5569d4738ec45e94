#pragma once
// Shows a picture of the core (a display list) on the window: Image1 replays it at its own
// size, Image_Kreska stretches it to the widget. The replay is cached and redone only when the
// picture was repainted (new generation), grew by appended operations or changed its size.
#include <QImage>
#include <QWidget>

#include "drawing/canvas.h"

namespace kretos::gui {

class CanvasView : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Natural, Stretch };
    CanvasView(const QString& name, Mode mode, QWidget* parent);

    // The picture to show; repaints when generation, operation count or size differ from
    // what is shown. The canvas must outlive the view.
    void setCanvas(const Canvas* canvas, unsigned long long generation);

    // Number of full replays so far (for tests and benchmarks).
    int replays() const { return replays_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void replay();

    Mode mode_;
    const Canvas* canvas_ = nullptr;
    unsigned long long generation_ = ~0ULL;
    std::size_t opCount_ = 0;
    QSize canvasSize_;
    bool dirty_ = true;
    QImage cache_;
    int replays_ = 0;
};

} // namespace kretos::gui
