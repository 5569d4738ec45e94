#include "qt_dialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QUrl>

namespace kretos::gui {

QString toQtNameFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString named = QLatin1Char('(') + patterns + QLatin1Char(')');
        entries << (description.endsWith(named) ? description
                                                : description + QLatin1Char(' ') + named);
    }
    if (parts.size() % 2 == 1 && !parts.last().trimmed().isEmpty() && entries.isEmpty())
        entries << parts.last().trimmed();
    return entries.join(QStringLiteral(";;"));
}

QString FileDialogFolders::documents() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString FileDialogFolders::startFolder() const {
    return !last_.isEmpty() && QFileInfo(last_).isDir() ? last_ : documents();
}

void FileDialogFolders::chosen(const QString& file) {
    last_ = QFileInfo(file).absolutePath();
}

void QtDialogs::message(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("KRETOS"), QString::fromStdString(text),
                    QMessageBox::Ok, parent_);
    box.exec();
    closed();
}

bool QtDialogs::askYesNo(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No, parent_);
    box.setDefaultButton(QMessageBox::Yes);
    const bool yes = box.exec() == QMessageBox::Yes;
    closed();
    return yes;
}

Answer QtDialogs::askYesNoCancel(const std::string& text, const std::string& title) {
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(title),
                    QString::fromStdString(text),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
    // The letters T and N answer as the system's own boxes do; Escape is Anuluj.
    box.button(QMessageBox::Yes)->setText(QStringLiteral("&Tak"));
    box.button(QMessageBox::No)->setText(QStringLiteral("&Nie"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::Cancel);
    const int answer = box.exec();
    closed();
    if (answer == QMessageBox::Yes) return Answer::Yes;
    if (answer == QMessageBox::No) return Answer::No;
    return Answer::Cancel; // also the box's own close button
}

std::optional<std::string> QtDialogs::fileName(const FileDialogRequest& request, bool save) {
    // The system's dialog may make the chosen file's folder current; the program's files are
    // found relative to the folder that was current before.
    const QString current = QDir::currentPath();
    QFileDialog dialog(parent_, QString::fromStdString(request.title));
    dialog.setDirectory(folders_->startFolder());
    dialog.setNameFilter(toQtNameFilter(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    // A proposed name with its folder (the project's own file) is proposed where it is; a
    // bare name in the start folder.
    if (!request.fileName.empty()) {
        const QString proposed = QString::fromStdString(request.fileName);
        dialog.selectFile(QFileInfo(proposed).isAbsolute()
                              ? proposed
                              : QDir(folders_->startFolder()).filePath(proposed));
    }
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(current);
    closed();
    if (!accepted) return {};
    const QString file = dialog.selectedFiles().constFirst();
    folders_->chosen(file);
    return file.toStdString();
}

std::optional<std::string> QtDialogs::openFileName(const FileDialogRequest& request) {
    return fileName(request, false);
}

std::optional<std::string> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return fileName(request, true);
}

bool QtDialogs::openDocument(const std::string& path) {
    // The document goes to the desktop as a URL: no shell, so spaces and quotes in the path
    // need nothing. A missing file cannot be opened, whatever the desktop would say.
    const QString file = QString::fromStdString(path);
    return QFileInfo(file).isFile() && QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace kretos::gui
