// Linux and other POSIX systems.
#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace kretos::platform {
namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// After a rename, the folder's entry reaches the disk too. Best effort.
void syncFolder(const std::string& file) {
    const int fd = ::open(folderOf(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

PathKind pathKind(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? PathKind::Missing : PathKind::Other;
    return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

bool mayReplace(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

std::string resolveLinks(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return path;
    std::string resolved(real);
    std::free(real);
    return resolved;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    // Looked at before opening, and again on what was opened in case the name was replaced in
    // between.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return result;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return result;
    }
    result.opened = true;
    char buf[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        if (n <= 0) break;
        result.bytes.append(buf, static_cast<std::size_t>(n));
        if (result.bytes.size() > maxBytes) {
            ok = false;
            break;
        }
    }
    result.complete = (::close(fd) == 0) && ok;
    return result;
}

FileReplacement::FileReplacement(const std::string& target) : target_(target) {
    // Its name is short whatever the target's, so a target name near the system's limit can
    // still be saved.
    static unsigned counter = 0;
    const std::string dir = folderOf(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = dir + "/.kretos-" + std::to_string(::getpid()) + "-" +
                     std::to_string(++counter) + ".tmp";
        const int fd = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            handle_ = fd;
            break;
        }
        if (errno != EEXIST) break;
    }
    if (handle_ == kNoHandle) return;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode))
        ::fchmod(static_cast<int>(handle_), st.st_mode & 07777);
}

FileReplacement::~FileReplacement() {
    discard();
}

bool FileReplacement::write(std::string_view bytes) {
    if (handle_ == kNoHandle) return false;
    while (!bytes.empty()) {
        const ssize_t n = ::write(static_cast<int>(handle_), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool FileReplacement::flush() {
    return handle_ != kNoHandle && ::fsync(static_cast<int>(handle_)) == 0;
}

bool FileReplacement::commit() {
    if (handle_ == kNoHandle) return false;
    const bool closed = ::close(static_cast<int>(handle_)) == 0;
    handle_ = kNoHandle;
    if (!closed || !replaceFile(temporary_, target_)) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    return true;
}

bool replaceFile(const std::string& replacement, const std::string& target) {
    if (::rename(replacement.c_str(), target.c_str()) != 0) return false;
    syncFolder(target);
    return true;
}

void FileReplacement::discard() {
    if (handle_ != kNoHandle) ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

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

void prepareStandardStreams() {}

} // namespace kretos::platform
