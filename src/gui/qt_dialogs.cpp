#include "qt_dialogs.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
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

std::optional<std::string> QtDialogs::fileName(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_, QString::fromStdString(request.title));
    dialog.setNameFilter(toQtNameFilter(request.filter));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(save && request.overwritePrompt));
    if (!request.fileName.empty()) dialog.selectFile(QString::fromStdString(request.fileName));
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    closed();
    if (!accepted) return {};
    return dialog.selectedFiles().constFirst().toStdString();
}

std::optional<std::string> QtDialogs::openFileName(const FileDialogRequest& request) {
    return fileName(request, false);
}

std::optional<std::string> QtDialogs::saveFileName(const FileDialogRequest& request) {
    return fileName(request, true);
}

void QtDialogs::openDocument(const std::string& path) {
    // The document goes to the desktop as a URL: no shell, so spaces and quotes in the path
    // need nothing. A missing file is silent.
    const QString file = QString::fromStdString(path);
    if (!QFileInfo(file).isFile()) return;
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

} // namespace kretos::gui
