#include "output_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/platform.h"

namespace kretos::render {
namespace {

// A free name beside `target` for its temporary file: hidden, short whatever the target's
// name, and never one of the report's page names.
QString temporaryBeside(const QString& target) {
    static unsigned counter = 0;
    const QDir dir = QFileInfo(target).dir();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString name = QStringLiteral(".kretos-%1-%2.tmp")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(++counter);
        const QFileInfo info(dir.filePath(name));
        if (!info.exists() && !info.isSymLink()) return info.filePath();
    }
    return {};
}

} // namespace

QString replacedFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isSymLink()) return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

std::optional<QString> refusalToReplace(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return std::nullopt;
    if (!info.isFile()) return QStringLiteral("to nie jest zwykły plik");
    const QFileDevice::Permissions writable =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(info.permissions() & writable) || !info.isWritable())
        return QStringLiteral("plik jest tylko do odczytu");
    return std::nullopt;
}

OutputFiles::~OutputFiles() {
    discard();
}

void OutputFiles::protect(const QString& path, const QString& reason) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty()) protected_.emplace_back(canonical, reason);
}

std::optional<QString> OutputFiles::refusal(const QString& path) const {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    for (const auto& [file, reason] : protected_)
        if (!canonical.isEmpty() && canonical == file) return reason;
    return refusalToReplace(path);
}

std::optional<QString> OutputFiles::prepare(const QString& path,
                                            const std::function<bool(QIODevice&)>& write) {
    if (auto refused = refusal(path)) return refused;

    const QString target = replacedFile(path);
    const QString temporary = temporaryBeside(target);
    if (temporary.isEmpty()) return QString();
    // The temporary file itself appears whole or not at all, and reaches the disk before
    // anything is replaced by it.
    QSaveFile file(temporary);
    if (!file.open(QIODevice::WriteOnly)) return QString();
    if (!write(file)) {
        file.cancelWriting();
        file.commit();
        return QString();
    }
    if (!file.commit()) return QString();
    // The replaced file keeps its permissions; a new one gets the user's default ones.
    // (Its owner's, group's and others' bits only: the flags of the user running the program
    // would add rights the file never had.)
    const QFileInfo old(target);
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    if (old.exists()) QFile::setPermissions(temporary, old.permissions() & ownerGroupOther);
    staged_.push_back({target, temporary});
    return std::nullopt;
}

std::optional<QString> OutputFiles::prepare(const QString& path, const QByteArray& bytes) {
    return prepare(path,
                   [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

bool OutputFiles::makeFolder(const QString& path) {
    std::vector<QString> missing;
    for (QFileInfo at(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
         !at.exists() && !at.isSymLink(); at = QFileInfo(at.absolutePath())) {
        if (!missing.empty() && missing.back() == at.absoluteFilePath()) break; // the root
        missing.push_back(at.absoluteFilePath());
    }
    if (!QDir().mkpath(path)) return false;
    madeFolders_.insert(madeFolders_.end(), missing.begin(), missing.end());
    return true;
}

std::optional<QString> OutputFiles::commit() {
    std::optional<QString> failed;
    for (const Staged& s : staged_) {
        if (failed) break;
        if (!platform::replaceFile(s.temporary.toStdString(), s.target.toStdString()))
            failed = s.target;
    }
    // What was put in place is gone from the list's temporary names; the rest is removed.
    for (const Staged& s : staged_)
        if (QFileInfo(s.temporary).exists()) QFile::remove(s.temporary);
    staged_.clear();
    madeFolders_.clear();
    return failed;
}

void OutputFiles::discard() {
    for (const Staged& s : staged_)
        QFile::remove(s.temporary);
    staged_.clear();
    for (const QString& folder : madeFolders_)
        QDir().rmdir(folder); // only when empty
    madeFolders_.clear();
}

} // namespace kretos::render
