/*
 * Content flows from a ContentWriter through a ReplacementDevice into a platform::FileReplacement.
 * writeFile fills and commits in one go, while OutputFiles splits the steps: prepare checks, fills
 * and stages a file, and commit puts the staged ones in place. Call protect before prepare, which
 * checks only the paths registered so far. The destructor discards what is still staged, so a
 * caller may simply return on an error.
 */
#include "output_files.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

namespace kretos::render {
namespace {

std::string local(const QString& path) {
    return path.toStdString();
}

// A write-only device onto the new file: what Qt's writers write goes straight into it.
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(platform::FileReplacement& file) : file_(file) {
        open(QIODevice::WriteOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        // A failed write reports -1, which tells the Qt writer on top that its output failed.
        return file_.write(std::string_view(data, static_cast<std::size_t>(size))) ? size : -1;
    }

private:
    platform::FileReplacement& file_;
};

// Writes the content into `file` and finishes it; the error says why not.
FileError fill(platform::FileReplacement& file, const ContentWriter& write) {
    if (!file.created()) return file.error();
    bool written = false;
    {
        // The device ends with this block, so nothing can write to the file once finish runs.
        ReplacementDevice device(file);
        written = write(device);
    }
    if (written && file.finish()) return {};
    // A writer can fail with no file error, as canvasPng does for a null image; Unknown is
    // returned then.
    FileError error = file.error() ? file.error() : FileError(FileError::Cause::Unknown);
    file.discard();
    return error;
}

ContentWriter bytesWriter(const QByteArray& bytes) {
    // Holds the bytes by reference: the callers here use up the writer before they return.
    return [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); };
}

} // namespace

FileError writeFile(const QString& path, const ContentWriter& write) {
    platform::FileReplacement file(local(path));
    if (FileError error = fill(file, write)) return error;
    if (!file.commit()) return file.error();
    return {};
}

FileError writeFile(const QString& path, const QByteArray& bytes) {
    return writeFile(path, bytesWriter(bytes));
}

QString cannotSave(const QString& path, const FileError& error) {
    return QString::fromStdString(platform::cannotSave(local(path), error));
}

FileError refusalToReplace(const QString& path) {
    return platform::refusalToReplace(platform::resolveLinks(local(path)));
}

QString replacedFile(const QString& path) {
    return QString::fromStdString(platform::resolveLinks(local(path)));
}

OutputFiles::OutputFiles() = default;

OutputFiles::~OutputFiles() {
    discard();
}

void OutputFiles::protect(const QString& path, const QString& reason) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The canonical path is empty for a file that does not exist, so only existing files become
    // protected.
    if (!canonical.isEmpty()) protected_.emplace_back(canonical, reason);
}

FileError OutputFiles::refusal(const QString& path) const {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const auto& [file, reason] : protected_)
        if (!canonical.isEmpty() && canonical == file)
            return FileError::refused(reason.toStdString());
    return refusalToReplace(path);
}

FileError OutputFiles::prepare(const QString& path, const ContentWriter& write) {
    if (FileError refused = refusal(path)) return refused;
    auto file = std::make_unique<platform::FileReplacement>(local(path));
    if (FileError error = fill(*file, write)) return error;
    staged_.push_back({path, std::move(file)});
    return {};
}

FileError OutputFiles::prepare(const QString& path, const QByteArray& bytes) {
    return prepare(path, bytesWriter(bytes));
}

bool OutputFiles::makeFolder(const QString& path) {
    std::vector<QString> missing;
    // Walks up to the first existing folder: for /a/b/c with only /a present it collects /a/b/c,
    // then /a/b, the order in which rmdir can remove them. A link that points nowhere also ends
    // the walk.
    for (QFileInfo at(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
         !at.exists() && !at.isSymLink(); at = QFileInfo(at.absolutePath())) {
        if (!missing.empty() && missing.back() == at.absoluteFilePath()) break; // the root
        missing.push_back(at.absoluteFilePath());
    }
    if (!QDir().mkpath(path)) return false;
    madeFolders_.insert(madeFolders_.end(), missing.begin(), missing.end());
    return true;
}

std::optional<OutputFiles::Failure> OutputFiles::commit() {
    std::optional<Failure> failed;
    for (Staged& s : staged_) {
        if (failed) break;
        if (!s.file->commit()) failed = Failure{s.path, s.file->error()};
    }
    // The files not put in place are removed with their replacements.
    staged_.clear();
    // The folders stay even when the commit stopped at a failure, since files before it may
    // already be in them.
    madeFolders_.clear();
    return failed;
}

void OutputFiles::discard() {
    // The prepared files must go first, as they may lie in the folders removed next.
    staged_.clear();
    for (const QString& folder : madeFolders_)
        QDir().rmdir(folder); // only when empty
    madeFolders_.clear();
}

} // namespace kretos::render
