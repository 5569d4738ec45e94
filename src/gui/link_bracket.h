#pragma once
// The thin bracket that joins two linked fields: a short line from each field to a vertical
// line between them. The link check box sits on the vertical line, in its middle.
#include <QWidget>

namespace kretos::gui {

class LinkBracket : public QWidget {
    Q_OBJECT
public:
    // Covers x from `left` to `left + width`, y from the middle of the upper field (`topY`)
    // to the middle of the lower one (`bottomY`); the vertical line is at the right edge.
    LinkBracket(int left, int topY, int width, int bottomY, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace kretos::gui
