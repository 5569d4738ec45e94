#pragma once
// Files a run writes, all or none: every file is first written whole to a temporary file
// beside its target; the targets are replaced only when every one is ready. A target is only
// ever a regular file its owner may write, or a name where nothing stands yet.
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QIODevice;

namespace kretos::render {

// Why the program may not replace what stands at `path`, as a Polish phrase to follow a
// "cannot save" message ("to nie jest zwykły plik"); nullopt when nothing stands there or it
// is a regular file its owner may write. A read-only file is refused even where the system
// would let the user replace it (the administrator). A link counts as the file it points to.
std::optional<QString> refusalToReplace(const QString& path);

// The file a write to `path` replaces: the file a link points to, else `path` itself.
QString replacedFile(const QString& path);

class OutputFiles {
public:
    OutputFiles() = default;
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    // Whatever was prepared and not put in place is removed.
    ~OutputFiles();

    // A file that no output may replace (the project a report is made from), with the reason
    // given when one would.
    void protect(const QString& path, const QString& reason);

    // Why `path` may not be replaced by an output: a protected file, or refusalToReplace.
    std::optional<QString> refusal(const QString& path) const;

    // Checks the target and writes the file's whole content to a temporary file beside it
    // (`write` returns false when it could not). nullopt when ready, else a Polish reason:
    // the refusal of the target, or empty when the writing failed.
    std::optional<QString> prepare(const QString& path,
                                   const std::function<bool(QIODevice&)>& write);
    std::optional<QString> prepare(const QString& path, const QByteArray& bytes);

    // Replaces every target with its prepared file, in the order prepared. The file that could
    // not be put in place is returned (nullopt when all were); nothing is left prepared.
    std::optional<QString> commit();
    // Makes the folder `path` with the folders above it that are missing; those made are
    // removed again (when still empty) unless the files are committed. False when it cannot.
    bool makeFolder(const QString& path);

    // Removes every prepared file, and the folders made for them; no target is touched.
    void discard();

    bool empty() const { return staged_.empty(); }

private:
    struct Staged {
        QString target; // the file replaced (a link's target resolved)
        QString temporary;
    };
    std::vector<Staged> staged_;
    std::vector<QString> madeFolders_;                   // the deepest first
    std::vector<std::pair<QString, QString>> protected_; // canonical path, reason
};

} // namespace kretos::render
