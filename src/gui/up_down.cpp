/*
 * Lays out two arrow buttons, one above the other, and turns their clicks into stepped(+1) or
 * stepped(-1). A click leaves the stored position alone; the receiver of the signal works out the
 * new value and passes it to setPosition().
 */
#include "up_down.h"

#include <QToolButton>

namespace kretos::gui {

UpDown::UpDown(const QString& name, QWidget* parent)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this)) {
    setObjectName(name);
    up_->setObjectName(name + QStringLiteral("_up"));
    down_->setObjectName(name + QStringLiteral("_down"));
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {up_, down_}) {
        // Stepping leaves the focus in the field beside it.
        b->setFocusPolicy(Qt::NoFocus);
        // Holding an arrow repeats clicked, and so stepped: first after 400 ms, then every 80 ms.
        b->setAutoRepeat(true);
        b->setAutoRepeatDelay(400);
        b->setAutoRepeatInterval(80);
    }
    connect(up_, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down_, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void UpDown::setRange(int minimum, int maximum) {
    minimum_ = minimum;
    maximum_ = maximum;
}

void UpDown::setPosition(int position) {
    position_ = position;
}

void UpDown::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 25 gives 12 and 13.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace kretos::gui
