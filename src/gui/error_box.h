#pragma once
// The top-level error box: shown when an error escapes a handler, after the window shows what
// the handler had already written. OK returns to the program, Abort ends it.
#include <QString>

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
    explicit MessageErrorBox(QWidget* parent) : parent_(parent) {}
    bool showError(const QString& text) override;

private:
    QWidget* parent_;
};

} // namespace kretos::gui
