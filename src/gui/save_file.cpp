#include "save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

namespace kretos::gui {

bool writeFileSafely(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::optional<std::string> askExportName(Dialogs& dialogs, const char* title, const char* filter,
                                         const char* extension, const std::string& proposed) {
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.defaultExtension = extension;
    request.fileName = proposed;
    request.overwritePrompt = true;
    return dialogs.saveFileName(request);
}

bool writeExport(Dialogs& dialogs, const std::string& path, const QByteArray& bytes) {
    if (writeFileSafely(QString::fromStdString(path), bytes)) return true;
    dialogs.message("Nie można zapisać pliku " +
                    QDir::toNativeSeparators(QString::fromStdString(path)).toStdString());
    return false;
}

FormatSettings regionalCsvFormat() {
    FormatSettings regional;
    regional.decimalSeparator = QLocale::system().decimalPoint().toStdString();
    regional.thousandsSeparator.clear();
    return regional;
}

} // namespace kretos::gui
