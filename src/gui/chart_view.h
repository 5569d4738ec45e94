#pragma once
// A chart of the core drawn at the widget's size: the picture is asked for anew at every paint,
// on white, with smooth lines. The analysis windows show their charts with it.
#include <QPainter>
#include <QWidget>
#include <functional>

#include "canvas_painter.h"
#include "drawing/canvas.h"

namespace kretos::gui {

// A colour of the charts' one style (drawing/chart_style.h) for a widget: a table's cell, a
// list's item.
inline QColor chartColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

class ChartView : public QWidget {
public:
    // The picture for a widget of width x height pixels.
    using Picture = std::function<Canvas(int width, int height)>;

    ChartView(Picture picture, QSize minimum, QWidget* parent)
        : QWidget(parent), picture_(std::move(picture)) {
        setMinimumSize(minimum);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        render::paintCanvas(painter, picture_(width(), height()), QRectF(rect()));
    }

private:
    Picture picture_;
};

} // namespace kretos::gui
