// 64-bit Windows (10 and 11). Paths go to the system as UTF-16; a file is replaced with
// ReplaceFileW (which keeps the replaced file's attributes and permissions) or, where there is
// none yet, moved into place with write-through; FlushFileBuffers stands for fsync.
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

bool mayReplace(const std::string& path) {
    std::wstring wide;
    if (!systemPath(path, wide)) return false;
    const HANDLE h = openToLookAt(wide);
    if (h == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        return error == ERROR_FILE_NOT_FOUND;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool regular = isDiskFile(h) && ::GetFileInformationByHandle(h, &info);
    ::CloseHandle(h);
    if (!regular || (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY)) return false;
    // May the user write it? Opening it for writing (without changing it) tells.
    const HANDLE w = ::CreateFileW(wide.c_str(), GENERIC_WRITE,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                   OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (w == INVALID_HANDLE_VALUE) return false;
    ::CloseHandle(w);
    return true;
}

// ReplaceFileW and MoveFileExW act on the name given, a link included; links are rare on
// Windows desktops, so the name is used as it stands.
std::string resolveLinks(const std::string& path) {
    return path;
}

FileRead readRegularFile(const std::string& path, std::size_t maxBytes) {
    FileRead result;
    std::wstring wide;
    if (!systemPath(path, wide)) return result;
    const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return result;
    if (!isDiskFile(h)) {
        ::CloseHandle(h);
        return result;
    }
    result.opened = true;
    char buf[65536];
    bool ok = true;
    for (;;) {
        DWORD n = 0;
        if (!::ReadFile(h, buf, sizeof buf, &n, nullptr)) {
            ok = false;
            break;
        }
        if (n == 0) break;
        result.bytes.append(buf, n);
        if (result.bytes.size() > maxBytes) {
            ok = false;
            break;
        }
    }
    result.complete = ::CloseHandle(h) && ok;
    return result;
}

FileReplacement::FileReplacement(const std::string& target) : target_(target) {
    static unsigned counter = 0;
    const std::string dir = folderOf(target);
    const std::string sep = (dir.back() == '\\' || dir.back() == '/') ? "" : "\\";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary_ = dir + sep + ".kretos-" + std::to_string(::GetCurrentProcessId()) + "-" +
                     std::to_string(++counter) + ".tmp";
        std::wstring wide;
        if (!systemPath(temporary_, wide)) break;
        const HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_WRITE_THROUGH, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            handle_ = reinterpret_cast<std::intptr_t>(h);
            return;
        }
        if (::GetLastError() != ERROR_FILE_EXISTS) break;
    }
    temporary_.clear();
}

FileReplacement::~FileReplacement() {
    discard();
}

bool FileReplacement::write(std::string_view bytes) {
    if (handle_ == kNoHandle) return false;
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD n = 0;
        if (!::WriteFile(asHandle(handle_), bytes.data(), chunk, &n, nullptr) || n == 0)
            return false;
        bytes.remove_prefix(n);
    }
    return true;
}

bool FileReplacement::flush() {
    return handle_ != kNoHandle && ::FlushFileBuffers(asHandle(handle_));
}

bool FileReplacement::commit() {
    if (handle_ == kNoHandle) return false;
    const bool closed = ::CloseHandle(asHandle(handle_));
    handle_ = kNoHandle;
    const bool replaced = closed && replaceFile(temporary_, target_);
    std::wstring wide;
    if (!replaced && systemPath(temporary_, wide)) ::DeleteFileW(wide.c_str());
    temporary_.clear();
    return replaced;
}

bool replaceFile(const std::string& replacement, const std::string& target) {
    std::wstring from, to;
    if (!systemPath(replacement, from) || !systemPath(target, to)) return false;
    if (pathKind(target) == PathKind::RegularFile) {
        // Keeps the replaced file's attributes, permissions and creation time.
        if (::ReplaceFileW(to.c_str(), from.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                           nullptr, nullptr))
            return true;
        // File systems without ReplaceFileW's support (some network shares) still allow a move
        // over the old file; a target that could not be touched at all stays refused.
        if (::GetLastError() == ERROR_UNABLE_TO_REMOVE_REPLACED) return false;
        return ::MoveFileExW(from.c_str(), to.c_str(),
                             MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    }
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH);
}

void FileReplacement::discard() {
    if (handle_ != kNoHandle) ::CloseHandle(asHandle(handle_));
    handle_ = kNoHandle;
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
