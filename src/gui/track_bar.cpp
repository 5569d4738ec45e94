/*
 * Makes a horizontal slider whose handle has a fixed length: a small proxy style answers that one
 * metric and leaves the others to the base style.
 */
#include "track_bar.h"

#include <QProxyStyle>

namespace kretos::gui {
namespace {

class TrackBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_SliderLength) return TrackBar::kHandleLength;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    auto* style = new TrackBarStyle;
    // setStyle() does not take ownership, so the slider as parent deletes the style.
    style->setParent(this);
    setStyle(style);
    setTickPosition(QSlider::NoTicks);
    // Tab reaches it too: the arrow keys then move the probe.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeHorCursor);
    setSingleStep(1);
    setPageStep(10);
}

} // namespace kretos::gui
