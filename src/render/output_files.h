#pragma once
// Every file the program writes goes through here, and so through platform::FileReplacement:
// the content goes to a new file beside the target, which replaces the target only when it is
// complete and on the disk. What may be replaced is a regular file its owner may write, or
// nothing (a link counts as the file it points to); anything else is refused, and a failure
// leaves the old file as it was. The error says why, for the message cannotSave makes.
//
// One file:
//     if (const auto error = render::writeFile(path, bytes))
//         show(render::cannotSave(path, error));
//     render::writeFile(path, [&](QIODevice& file) { return image.save(&file, "PNG"); });
// (QImage, QImageWriter, QPdfWriter and QTextStream write into the device handed over.)
//
// Several files at once (a batch run's picture, PDF and pages): prepare each among an
// OutputFiles, then commit. Nothing is replaced until every one is ready, so a run that fails
// before the commit changes nothing; the commit then replaces one file after another.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform.h"

class QIODevice;

namespace kretos::render {

using platform::FileError;

// Writes the content into the device; false when it could not.
using ContentWriter = std::function<bool(QIODevice&)>;

// Writes one file. Empty (false) on success, else why not.
FileError writeFile(const QString& path, const QByteArray& bytes);
FileError writeFile(const QString& path, const ContentWriter& write);

// "Nie można zapisać pliku "PATH": REASON." (the path with the system's separators; without the
// reason when none is known).
QString cannotSave(const QString& path, const FileError& error = {});

// Why the program may not replace what stands at `path`; empty when nothing stands there or it
// is a regular file its owner may write (platform::refusalToReplace).
FileError refusalToReplace(const QString& path);

// The file a write to `path` replaces: the file a link points to, else `path` itself.
QString replacedFile(const QString& path);

class OutputFiles {
public:
    OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    // Whatever was prepared and not put in place is removed.
    ~OutputFiles();

    // A file that no output may replace (the project a report is made from), with the reason
    // given when one would.
    void protect(const QString& path, const QString& reason);

    // Why `path` may not be replaced by an output: a protected file, or refusalToReplace.
    FileError refusal(const QString& path) const;

    // Checks the target and writes the file's whole content to a new file beside it. Empty
    // when ready, else why not.
    FileError prepare(const QString& path, const ContentWriter& write);
    FileError prepare(const QString& path, const QByteArray& bytes);

    // A file that could not be put in place, and why.
    struct Failure {
        QString path;
        FileError error;
    };
    // Replaces the targets with their prepared files, in the order prepared, and stops at the
    // first that cannot be replaced: the files before it are replaced, it and the ones after
    // it keep what they held (each target is the old file or the new one, never a mix).
    // Returns that file (nullopt when all were replaced); nothing is left prepared.
    std::optional<Failure> commit();
    // Makes the folder `path` with the folders above it that are missing; those made are
    // removed again (when still empty) unless the files are committed. False when it cannot.
    bool makeFolder(const QString& path);

    // Removes every prepared file, and the folders made for them; no target is touched.
    void discard();

    bool empty() const { return staged_.empty(); }

private:
    struct Staged {
        QString path; // as given, for the message
        std::unique_ptr<platform::FileReplacement> file;
    };
    std::vector<Staged> staged_;
    std::vector<QString> madeFolders_;                   // the deepest first
    std::vector<std::pair<QString, QString>> protected_; // canonical path, reason
};

} // namespace kretos::render
