#pragma once
// What the core asks of the user, answered with Qt's message boxes, file dialogs and the
// desktop's document opener.
#include <QString>
#include <functional>
#include <memory>

#include "app/dialogs.h"

class QWidget;

namespace kretos::gui {

// "Description|*.ext" (entries separated by "|", as the core writes filters) in Qt's form
// "Description (*.ext)", entries joined by ";;". A description that already names its
// pattern in parentheses is kept as it is.
QString toQtNameFilter(const std::string& filter);

// Where the file dialogs of one run of the program start: the folder of the file last chosen
// in any of them, else the user's Documents folder (the home folder when there is none), and
// never the program's own folder, which the program keeps current for its own files.
class FileDialogFolders {
public:
    QString startFolder() const;
    void chosen(const QString& file);
    // The user's Documents folder, or the home folder when it does not exist.
    static QString documents();

private:
    QString last_;
};

class QtDialogs : public Dialogs {
public:
    // modalClosed runs each time a box or dialog has closed, when the window it belongs to
    // gets the activation back. Dialogs of one run share their folders.
    QtDialogs(QWidget* parent, std::function<void()> modalClosed,
              std::shared_ptr<FileDialogFolders> folders = nullptr)
        : parent_(parent), modalClosed_(std::move(modalClosed)),
          folders_(folders ? std::move(folders) : std::make_shared<FileDialogFolders>()) {}

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text, const std::string& title) override;
    Answer askYesNoCancel(const std::string& text, const std::string& title) override;
    std::optional<std::string> openFileName(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileName(const FileDialogRequest& request) override;
    bool openDocument(const std::string& path) override;

    const std::shared_ptr<FileDialogFolders>& folders() const { return folders_; }

private:
    std::optional<std::string> fileName(const FileDialogRequest& request, bool save);
    void closed() {
        if (modalClosed_) modalClosed_();
    }
    QWidget* parent_;
    std::function<void()> modalClosed_;
    std::shared_ptr<FileDialogFolders> folders_;
};

} // namespace kretos::gui
