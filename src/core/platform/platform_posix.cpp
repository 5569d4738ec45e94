// Linux and other POSIX systems.
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kretos::platform {
namespace {

// Keeps a folder that can be opened in each case: "a.txt" gives ".", "/a.txt" gives "/" rather
// than an empty string, and "/x/a.txt" gives "/x".
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// After a rename, the folder's entry reaches the disk too. Best effort.
void syncFolder(const std::string& file) {
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename is already done by now, so a folder that cannot be opened does not turn the
    // replacement into a failure.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

// stat follows links: a link to a regular file counts as RegularFile, a link to nothing as
// Missing. A path that runs through a file ("a.txt/b") fails with ENOTDIR and so gives Other.
PathKind pathKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? PathKind::Missing : PathKind::Other;
    return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

namespace {

// An errno in words: the program's own for the usual failures, else the C library's.
FileError systemError(int code) {
    switch (code) {
    case ENOENT:
    case ENOTDIR:
        return commonFailure(CommonFailure::NotFound, code);
    case EACCES:
    case EPERM:
        return commonFailure(CommonFailure::AccessDenied, code);
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return commonFailure(CommonFailure::DiskFull, code);
    case EROFS:
        return commonFailure(CommonFailure::ReadOnlyDisk, code);
    case ENAMETOOLONG:
        return commonFailure(CommonFailure::NameTooLong, code);
    case EFBIG:
        return commonFailure(CommonFailure::TooLarge, code);
    case EISDIR:
        return commonFailure(CommonFailure::IsFolder, code);
    default:
        return {FileError::Cause::System, code, std::strerror(code)};
    }
}

} // namespace

FileError lastSystemError() {
    // errno holds only until another call changes it, so this comes right after the failed call,
    // before any close.
    return systemError(errno);
}

// An empty result means the file may be replaced or does not exist yet. A missing folder passes
// too, as it also gives ENOENT; creating the temporary file then reports it.
FileError refusalToReplace(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // Nothing stands there (a link to nothing is no file to replace).
        if (errno == ENOENT) {
            struct stat link {};
            if (::lstat(path.c_str(), &link) == 0) return {FileError::Cause::NotRegularFile};
            return {};
        }
        return lastSystemError();
    }
    if (!S_ISREG(st.st_mode)) return {FileError::Cause::NotRegularFile};
    // A rename needs write permission on the folder, not on the file, so without this test and the
    // next a write-protected file would be replaced. The owner's bit is looked at separately
    // because access grants root writing whatever the mode.
    if ((st.st_mode & S_IWUSR) == 0) return {FileError::Cause::ReadOnly};
    if (::access(path.c_str(), W_OK) != 0) return lastSystemError();
    return {};
}

// A rename onto a link would replace the link itself, so the file it leads to becomes the target.
// If that cannot be resolved the link's own path comes back, and refusalToReplace turns down a
// link to nothing.
std::string resolveLinks(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    // realpath allocated this buffer with malloc, so it is released with free once copied.
    std::free(real);
    return resolved;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // Looked at before opening, and again on what was opened in case the name was replaced in
    // between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        result.error = lastSystemError();
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.error = {FileError::Cause::NotRegularFile};
        return result;
    }
    // If a pipe has taken the name since the stat, O_NONBLOCK keeps open from waiting for a
    // writer; O_NOCTTY keeps a terminal from becoming the process's controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.error = lastSystemError();
        return result;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        result.error = {FileError::Cause::NotRegularFile};
        return result;
    }
    result.opened = true;
    char buf[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.error = lastSystemError();
            ok = false;
        }
        if (n <= 0) break;
        result.bytes.append(buf, static_cast<std::size_t>(n));
        // Tested after each piece: with a limit of 100, a file of 100 bytes passes and one of 101
        // is refused. At most one buffer beyond the limit is ever held, and after a failure the
        // bytes read so far stay in the result.
        if (result.bytes.size() > maxBytes) {
            result.error = FileError::refused("plik jest za duży");
            ok = false;
            break;
        }
    }
    // close comes first in the condition so that it runs on failure too; `ok` keeps its error from
    // covering an earlier one.
    if (::close(fd) != 0 && ok) {
        result.error = lastSystemError();
        ok = false;
    }
    result.complete = ok;
    return result;
}

FileReplacement::FileReplacement(const std::string& path) : target_(resolveLinks(path)) {
    if (FileError refused = refusalToReplace(target_)) {
        error_ = std::move(refused);
        return;
    }
    // Its name is short whatever the target's, so a target name near the system's limit can
    // still be saved; hidden, and never one of the names the program gives its files.
    static unsigned counter = 0;
    // The same folder as the target, because rename cannot move a file between file systems.
    const std::string dir = folderOf(target_);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = dir + "/.kretos-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++counter) + ".tmp";
        // O_EXCL never opens a file that already exists: a taken name gives EEXIST and the next
        // counter value is tried. The umask narrows 0666 to the user's default permissions.
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            handle_ = fd;
            return;
        }
        if (errno != EEXIST) break;
    }
    fail(lastSystemError());
    // No file was created under this name, and after EEXIST it belongs to someone else; left set,
    // discard would delete it.
    temporary_.clear();
}

bool FileReplacement::write(std::string_view bytes) {
    if (handle_ == kNoHandle) return fail({FileError::Cause::Unknown});
    while (!bytes.empty()) {
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(lastSystemError());
        if (n == 0) return fail(systemError(ENOSPC));
        // The system may take only part: of 10 bytes it accepts 4, and the next round offers the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileReplacement::flush() {
    if (handle_ == kNoHandle) return fail({FileError::Cause::Unknown});
    return ::fsync(static_cast<int>(handle_)) == 0 || fail(lastSystemError());
}

bool FileReplacement::finish() {
    if (finished_) return true;
    if (!flush()) return false;
    const bool closed = ::close(static_cast<int>(handle_)) == 0;
    // Cleared even when close fails, so that discard does not close the same number again after it
    // may have been given to another file.
    handle_ = kNoHandle;
    if (!closed) return fail(lastSystemError());
    finished_ = true;
    return true;
}

FileError replaceFile(const std::string& replacement, const std::string& target) {
    // The replaced file's permissions (its owner's, group's and others' bits) go to the new one;
    // a new file keeps the user's default ones.
    struct stat st {};
    // Permissions are set before the rename, so the target never appears with the wrong ones. The
    // mask drops the file type: 0100644 becomes 0644.
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        ::chmod(replacement.c_str(), st.st_mode & 07777) != 0)
        return lastSystemError();
    if (::rename(replacement.c_str(), target.c_str()) != 0) return lastSystemError();
    syncFolder(target);
    return {};
}

// Works in any state. After a successful replaceFile the temporary name is gone, and unlink just
// finds nothing.
void FileReplacement::discard() {
    if (handle_ != kNoHandle) ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
    finished_ = false;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

// Relative paths follow this folder, so a change between creating a FileReplacement and renaming
// or discarding its file would make a relative name point elsewhere.
bool setCurrentFolder(const std::string& path) {
    return ::chdir(path.c_str()) == 0;
}

std::string nativePath(std::string path) {
    return path;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return args;
}

// POSIX streams do not translate line ends, so there is no mode to switch.
void prepareStandardStreams() {}

} // namespace kretos::platform
