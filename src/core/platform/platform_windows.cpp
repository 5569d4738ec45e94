// 64-bit Windows (10 and 11). Paths go to the system as UTF-16; a file is replaced with
// ReplaceFileW (which keeps the replaced file's attributes and permissions) or, where there is
// none yet, moved into place with write-through; FlushFileBuffers stands for fsync. A file
// another program holds is tried again for a moment; errors are described by FormatMessageW.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>

#include "platform/platform.h"

namespace kretos::platform {
namespace {

// UTF-8 to UTF-16; empty (and false) for text that is not valid UTF-8.
bool toWide(const std::string& text, std::wstring& wide) {
    wide.clear();
    if (text.empty()) return true;
    const int n = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                        static_cast<int>(text.size()), nullptr, 0);
    if (n <= 0) return false;
    wide.resize(static_cast<std::size_t>(n));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                          wide.data(), n);
    return true;
}

std::string toUtf8(const wchar_t* wide, std::size_t length) {
    if (length == 0) return {};
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0,
                                        nullptr, nullptr);
    if (n <= 0) return {};
    std::string text(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), text.data(), n, nullptr,
                          nullptr);
    return text;
}

// A path for the system's wide functions. A long absolute path gets the "\\?\" prefix, which
// lifts the 260-character limit.
bool systemPath(const std::string& path, std::wstring& wide) {
    if (path.empty() || path.find('\0') != std::string::npos || !toWide(path, wide)) return false;
    const bool driveAbsolute =
        wide.size() > 2 && wide[1] == L':' && (wide[2] == L'\\' || wide[2] == L'/');
    if (driveAbsolute && wide.size() >= MAX_PATH - 12) {
        for (wchar_t& c : wide)
            if (c == L'/') c = L'\\';
        wide.insert(0, L"\\\\?\\");
    }
    return true;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        // "C:name" is relative to the current folder of drive C.
        if (path.size() >= 2 && path[1] == ':') return path.substr(0, 2) + ".";
        return ".";
    }
    if (slash == 0 || (slash == 2 && path[1] == ':')) return path.substr(0, slash + 1);
    return path.substr(0, slash);
}

// Opens an existing name only to look at it (no reading or writing, so a device or a pipe is
// never waited on).
HANDLE openToLookAt(const std::wstring& wide) {
    return ::CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

bool isDiskFile(HANDLE h) {
    if (::GetFileType(h) != FILE_TYPE_DISK) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(h, &info)) return false;
    return (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

HANDLE asHandle(std::intptr_t h) {
    return reinterpret_cast<HANDLE>(h);
}

// Another program holds the file without sharing it, or ReplaceFileW could not move the old
// file away for that reason.
bool isInUse(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION ||
           error == ERROR_UNABLE_TO_REMOVE_REPLACED;
}

// Runs `attempt` until it succeeds or fails for a reason other than another program holding
// the file; a viewer or a virus scanner often holds a file for a moment only. Returns
// ERROR_SUCCESS or the last error.
template <class Attempt> DWORD whileInUse(Attempt attempt) {
    constexpr int kTries = 10;
    constexpr DWORD kPauseMs = 200; // about two seconds in all
    for (int i = 0;; ++i) {
        if (attempt()) return ERROR_SUCCESS;
        const DWORD error = ::GetLastError();
        if (!isInUse(error) || i + 1 == kTries) return error;
        ::Sleep(kPauseMs);
    }
}

// The system's own words for `error`, in the user's language.
FileError systemError(DWORD error) {
    if (isInUse(error)) return {FileError::Cause::InUse, static_cast<long>(error), {}};
    // The usual failures in the program's own words, as on every system.
    const long code = static_cast<long>(error);
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
        return commonFailure(CommonFailure::NotFound, code);
    case ERROR_ACCESS_DENIED:
        return commonFailure(CommonFailure::AccessDenied, code);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return commonFailure(CommonFailure::DiskFull, code);
    case ERROR_WRITE_PROTECT:
        return commonFailure(CommonFailure::ReadOnlyDisk, code);
    case ERROR_FILENAME_EXCED_RANGE:
        return commonFailure(CommonFailure::NameTooLong, code);
    case ERROR_FILE_TOO_LARGE:
        return commonFailure(CommonFailure::TooLarge, code);
    default:
        break;
    }
    wchar_t* text = nullptr;
    const DWORD n = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    FileError result{FileError::Cause::System, static_cast<long>(error), {}};
    if (n > 0 && text) result.text = toUtf8(text, n);
    if (text) ::LocalFree(text);
    return result;
}

} // namespace

PathKind pathKind(const std::string& path) {
    std::wstring wide;
    if (!systemPath(path, wide)) return PathKind::Other;
    const HANDLE h = openToLookAt(wide);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::Missing
                                                                              : PathKind::Other;
    }
    const bool regular = isDiskFile(h);
    ::CloseHandle(h);
    return regular ? PathKind::RegularFile : PathKind::Other;
}

FileError lastSystemError() {
    return systemError(::GetLastError());
}

FileError refusalToReplace(const std::string& path) {
    std::wstring wide;
    if (!systemPath(path, wide)) return systemError(ERROR_INVALID_NAME);
    const HANDLE h = openToLookAt(wide);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND) {
            // A link to nothing is no file to replace.
            if (::GetFileAttributesW(wide.c_str()) != INVALID_FILE_ATTRIBUTES)
                return {FileError::Cause::NotRegularFile};
            return {};
        }
        return systemError(error);
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = isDiskFile(h) && ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!regular) return {FileError::Cause::NotRegularFile};
    if (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) return {FileError::Cause::ReadOnly};
    // May the user write it, and does no other program hold it? Opening it for writing (without
    // changing it) tells.
    HANDLE w = INVALID_HANDLE_VALUE;
    const DWORD error = whileInUse([&] {
        w = ::CreateFileW(wide.c_str(), GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return w != INVALID_HANDLE_VALUE;
    });
    if (w == INVALID_HANDLE_VALUE) return systemError(error);
    ::CloseHandle(w);
    return {};
}

// Links (symbolic links and junctions) are followed to the file they point to, as on other
// systems, so that a write replaces that file and leaves the link.
std::string resolveLinks(const std::string& path) {
    std::wstring wide;
    if (!systemPath(path, wide)) return path;
    const DWORD attributes = ::GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const HANDLE h = openToLookAt(wide);
    if (h == INVALID_HANDLE_VALUE) return path;
    std::wstring final(32768, L'\0');
    const DWORD n = ::GetFinalPathNameByHandleW(h, final.data(), static_cast<DWORD>(final.size()),
                                                FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    ::CloseHandle(h);
    if (n == 0 || n >= final.size()) return path;
    final.resize(n);
    // "\\?\C:\..." back to "C:\..." (a UNC path "\\?\UNC\server\..." to "\\server\...").
    if (final.rfind(L"\\\\?\\UNC\\", 0) == 0)
        final = L"\\\\" + final.substr(8);
    else if (final.rfind(L"\\\\?\\", 0) == 0)
        final = final.substr(4);
    return toUtf8(final.data(), final.size());
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    std::wstring wide;
    if (!systemPath(path, wide)) {
        result.error = systemError(ERROR_INVALID_NAME);
        return result;
    }
    HANDLE h = INVALID_HANDLE_VALUE;
    const DWORD error = whileInUse([&] {
        h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                          OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        return h != INVALID_HANDLE_VALUE;
    });
    if (h == INVALID_HANDLE_VALUE) {
        // Windows refuses to open a folder as a file ("access denied"): say what it is.
        const DWORD attributes = ::GetFileAttributesW(wide.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            result.error = {FileError::Cause::NotRegularFile};
        else
            result.error = systemError(error);
        return result;
    }
    if (!isDiskFile(h)) {
        ::CloseHandle(h);
        result.error = {FileError::Cause::NotRegularFile};
        return result;
    }
    result.opened = true;
    char buf[65536];
    bool ok = true;
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            result.error = lastSystemError();
            ok = false;
            break;
        }
        if (n == 0) break;
        result.bytes.append(buf, n);
        if (result.bytes.size() > maxBytes) {
            result.error = FileError::refused("plik jest za duży");
            ok = false;
            break;
        }
    }
    if (!::CloseHandle(h) && ok) {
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
    const std::string dir = folderOf(target_);
    const std::string sep = (dir.back() == '\\' || dir.back() == '/') ? "" : "\\";
    DWORD error = ERROR_FILE_EXISTS;
    for (int attempt = 0; attempt < 100 && error == ERROR_FILE_EXISTS; ++attempt) {
        temporary_ = dir + sep + ".kretos-" + std::to_string(::GetCurrentProcessId()) + "-" +
                     std::to_string(++counter) + ".tmp";
        std::wstring wide;
        if (!systemPath(temporary_, wide)) {
            error = ERROR_INVALID_NAME;
            break;
        }
        const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(h);
            return;
        }
        error = ::GetLastError();
    }
    fail(systemError(error));
    temporary_.clear();
}

bool FileReplacement::write(std::string_view bytes) {
    if (handle_ == kNoHandle) return fail({FileError::Cause::Unknown});
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(asHandle(handle_), bytes.data(), chunk, &n, nullptr))
            return fail(lastSystemError());
        if (n == 0) return fail(systemError(ERROR_DISK_FULL));
        bytes.remove_prefix(n);
    }
    return true;
}

bool FileReplacement::flush() {
    if (handle_ == kNoHandle) return fail({FileError::Cause::Unknown});
    return ::FlushFileBuffers(asHandle(handle_)) || fail(lastSystemError());
}

bool FileReplacement::finish() {
    if (finished_) return true;
    if (!flush()) return false;
    const bool closed = ::CloseHandle(asHandle(handle_));
    handle_ = kNoHandle;
    if (!closed) return fail(lastSystemError());
    finished_ = true;
    return true;
}

FileError replaceFile(const std::string& replacement, const std::string& target) {
    std::wstring from, to;
    if (!systemPath(replacement, from) || !systemPath(target, to))
        return systemError(ERROR_INVALID_NAME);
    if (pathKind(target) != PathKind::RegularFile) {
        const DWORD error = whileInUse(
            [&] { return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH) != 0; });
        return error == ERROR_SUCCESS ? FileError{} : systemError(error);
    }
    // ReplaceFileW keeps the replaced file's attributes, permissions and creation time.
    DWORD error = whileInUse([&] {
        return ::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                              nullptr, nullptr) != 0;
    });
    if (error == ERROR_SUCCESS) return {};
    // File systems without ReplaceFileW's support (some network shares) still allow a move
    // over the old file, which keeps no permissions of the old file; a target that could not
    // be touched at all stays refused.
    if (error == ERROR_UNABLE_TO_REMOVE_REPLACED || isInUse(error)) return systemError(error);
    error = whileInUse([&] {
        return ::MoveFileExW(from.c_str(), to.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    });
    return error == ERROR_SUCCESS ? FileError{} : systemError(error);
}

void FileReplacement::discard() {
    if (handle_ != kNoHandle) ::CloseHandle(asHandle(handle_));
    handle_ = kNoHandle;
    finished_ = false;
    std::wstring wide;
    if (!temporary_.empty() && systemPath(temporary_, wide)) ::DeleteFileW(wide.c_str());
    temporary_.clear();
}

bool setCurrentFolder(const std::string& path) {
    std::wstring wide;
    return systemPath(path, wide) && ::SetCurrentDirectoryW(wide.c_str());
}

std::string nativePath(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> args;
    if (!wide) {
        for (int i = 1; i < argc; ++i)
            args.emplace_back(argv[i]);
        return args;
    }
    for (int i = 1; i < count; ++i)
        args.push_back(toUtf8(wide[i], std::wcslen(wide[i])));
    ::LocalFree(wide);
    return args;
}

void prepareStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    // The program writes UTF-8; a console shows it as such.
    if (::GetFileType(::GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_CHAR ||
        ::GetFileType(::GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_CHAR)
        ::SetConsoleOutputCP(CP_UTF8);
}

} // namespace kretos::platform
