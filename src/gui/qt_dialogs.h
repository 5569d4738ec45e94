#pragma once
// What the core asks of the user, answered with Qt's message boxes, file dialogs and the
// desktop's document opener.
#include <QString>
#include <functional>

#include "app/dialogs.h"

class QWidget;

namespace kretos::gui {

// "Description|*.ext" (entries separated by "|", as the core writes filters) in Qt's form
// "Description (*.ext)", entries joined by ";;". A description that already names its
// pattern in parentheses is kept as it is.
QString toQtNameFilter(const std::string& filter);

class QtDialogs : public Dialogs {
public:
    // modalClosed runs each time a box or dialog has closed, when the window it belongs to
    // gets the activation back.
    QtDialogs(QWidget* parent, std::function<void()> modalClosed)
        : parent_(parent), modalClosed_(std::move(modalClosed)) {}

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    void openDocument(const std::string& path) override;

private:
    std::optional<std::string> fileName(const FileDialogRequest& request, bool save);
    void closed() {
        if (modalClosed_) modalClosed_();
    }
    QWidget* parent_;
    std::function<void()> modalClosed_;
};

} // namespace kretos::gui
