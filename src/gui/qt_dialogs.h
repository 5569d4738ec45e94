#pragma once
// What the core asks of the user, answered with Qt's message boxes, file dialogs and the
// desktop's document opener.
#include <QString>

#include "app/dialogs.h"

class QWidget;

namespace kretos::gui {

// "Description|*.ext" (entries separated by "|", as the core writes filters) in Qt's form
// "Description (*.ext)", entries joined by ";;". A description that already names its
// pattern in parentheses is kept as it is.
QString toQtNameFilter(const std::string& filter);

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* parent) : parent_(parent) {}

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    void openDocument(const std::string& path) override;

private:
    std::optional<std::string> fileName(const FileDialogRequest& request, bool save);
    QWidget* parent_;
};

} // namespace kretos::gui
