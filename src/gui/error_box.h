#pragma once
// The top-level error box: shown when an error escapes a handler, after the window shows what
// the handler had already written. Abort ends the program; OK, Escape or closing the box
// returns to it.
#include <QString>
#include <functional>

class QWidget;

namespace kretos::gui {

class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    // Shows the box with the full text; true when the user chose Abort.
    virtual bool showError(const QString& text) = 0;
};

// The real box: a critical message box with OK and Abort, titled like the window.
class MessageErrorBox : public ErrorBox {
public:
    // modalClosed runs as soon as the box has closed without Abort, before its window gets
    // the activation back.
    MessageErrorBox(QWidget* parent, std::function<void()> modalClosed)
        : parent_(parent), modalClosed_(std::move(modalClosed)) {}
    bool showError(const QString& text) override;

private:
    QWidget* parent_;
    std::function<void()> modalClosed_;
};

} // namespace kretos::gui
