#pragma once
// How the analysis windows write the files they export (CSV, pictures, sets of variants): one
// routine writes them, one asks for their names, so every such file is handled the same way.
#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "app/dialogs.h"
#include "drawing/canvas.h"
#include "input/number_format.h"

namespace kretos::gui {

// The file name for an export from the program's save dialog, proposing `proposed` and asking
// before an existing file is replaced; nullopt when cancelled.
std::optional<std::string> askExportName(Dialogs& dialogs, const char* title, const char* filter,
                                         const char* extension, const std::string& proposed);

// Writes the bytes through the program's one writing routine (render::writeFile), and when it
// fails says so with the reason: "Nie można zapisać pliku "NAME": przyczyna." True when written.
bool writeExport(Dialogs& dialogs, const std::string& path, const QByteArray& bytes);

// Writes the picture as a PNG at `scale` times its size the same way, saying why when it fails.
bool writeExportPicture(Dialogs& dialogs, const std::string& path, const Canvas& picture,
                        double scale);

// Numbers as a spreadsheet with the user's regional settings reads them: the regional decimal
// separator, no grouping (';' between fields, so a decimal comma needs no quoting).
FormatSettings regionalCsvFormat();

} // namespace kretos::gui
