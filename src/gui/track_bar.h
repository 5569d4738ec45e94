#pragma once
// The probe slider TrackBar1: horizontal, without ticks, not a Tab stop, with the
// horizontal-resize cursor. Its handle is 23 pixels long, so that a slider 23 pixels wider
// than its maximum moves the handle by exactly one pixel per position: position p puts the
// handle's middle column at x = kHandleCentre + p.
#include <QSlider>

namespace kretos::gui {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    static constexpr int kHandleLength = 23;
    static constexpr int kHandleCentre = kHandleLength / 2;

    explicit TrackBar(QWidget* parent);
};

} // namespace kretos::gui
