#pragma once
// Parts of the about panel that need behaviour of their own.
#include <QLabel>

namespace kretos::gui {

// The "x" in the about panel's title bar: a label that is clicked like a button and turns
// black while the mouse is over it.
class CloseLabel : public QLabel {
    Q_OBJECT
public:
    CloseLabel(const QString& text, QWidget* parent);
    bool hovered() const { return hovered_; }

signals:
    void clicked();

protected:
    void enterEvent(QEnterEvent*) override;
    void leaveEvent(QEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);
    bool hovered_ = false;
};

} // namespace kretos::gui
