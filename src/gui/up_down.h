#pragma once
// A small up-down control: two arrow buttons stacked. A click on an arrow asks for one step
// (+1 up, -1 down); the position itself lives in the window state and is shown only through
// the field beside it.
#include <QWidget>

class QToolButton;

namespace kretos::gui {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString& name, QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

    void setRange(int minimum, int maximum);
    void setPosition(int position);
    int position() const { return position_; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }

signals:
    // The user clicked an arrow: +1 for up, -1 for down.
    void stepped(int step);

protected:
    void resizeEvent(QResizeEvent*) override;

private:
    QToolButton* up_;
    QToolButton* down_;
    int minimum_ = 0, maximum_ = 100, position_ = 0;
};

} // namespace kretos::gui
