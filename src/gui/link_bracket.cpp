/*
 * Draws a one-pixel bracket, open to the left, along the edges of its own rectangle and lets mouse
 * events through to what lies beneath.
 */
#include "link_bracket.h"

#include <QPainter>

namespace kretos::gui {

LinkBracket::LinkBracket(int left, int topY, int width, int bottomY, QWidget* parent)
    : QWidget(parent) {
    // Both end rows count: topY 10 and bottomY 50 give a height of 41.
    setGeometry(left, topY, width, bottomY - topY + 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LinkBracket::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    const int right = width() - 1, bottom = height() - 1;
    p.drawLine(0, 0, right, 0);
    p.drawLine(right, 0, right, bottom);
    p.drawLine(0, bottom, right, bottom);
}

} // namespace kretos::gui
