/*
 * Asks for an export's file name and writes bytes or a picture to it. A caller gets the name from
 * askExportName first and hands it to one of the two writers with the same dialogs. The writers
 * report a failure to the user themselves, so a false result needs no second message.
 */
#include "save_file.h"

#include <QLocale>

#include "canvas_painter.h"
#include "output_files.h"

namespace kretos::gui {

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
    const QString file = QString::fromStdString(path);
    const auto error = render::writeFile(file, bytes);
    // An empty error means the file was written.
    if (!error) return true;
    dialogs.message(render::cannotSave(file, error).toStdString());
    return false;
}

bool writeExportPicture(Dialogs& dialogs, const std::string& path, const Canvas& picture,
                        double scale) {
    const QString file = QString::fromStdString(path);
    const auto error = render::writeCanvasPngFile(picture, file, scale);
    if (!error) return true;
    dialogs.message(render::cannotSave(file, error).toStdString());
    return false;
}

FormatSettings regionalCsvFormat() {
    FormatSettings regional;
    regional.decimalSeparator = QLocale::system().decimalPoint().toStdString();
    // Without grouping, 1234.5 reads "1234,5" where the system's decimal separator is a comma.
    regional.thousandsSeparator.clear();
    return regional;
}

} // namespace kretos::gui
