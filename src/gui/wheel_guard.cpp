#include "wheel_guard.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>

#include "up_down.h"

namespace kretos::gui {
namespace {

class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        const auto* w = static_cast<QWidget*>(watched);
        if (w->hasFocus()) return false;
        // Not handled here: the event goes on to the parent.
        e->ignore();
        return true;
    }
};

void guard(QWidget* w, WheelGuard* g) {
    // The wheel itself gives no focus.
    if (w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    w->installEventFilter(g);
}

} // namespace

void takeWheelOnlyWithFocus(QWidget* root) {
    auto* g = new WheelGuard(root);
    for (QWidget* w : root->findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<UpDown*>(w))
            guard(w, g);
}

} // namespace kretos::gui
