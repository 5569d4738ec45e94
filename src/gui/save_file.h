#pragma once
// How the analysis windows write the files they export (CSV, sets of variants): one routine, so
// every such file is written the same safe way.
#include <QByteArray>
#include <QString>

namespace kretos::gui {

// Writes the bytes through a temporary file that replaces path only when complete; a name that
// exists but is no regular file (a folder, a device, a pipe) is never written.
bool writeFileSafely(const QString& path, const QByteArray& bytes);

} // namespace kretos::gui
