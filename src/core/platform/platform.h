#pragma once
// What differs between the systems KRETOS runs on: files (kinds, reading, replacing a file so that
// it is never lost, why an operation failed), the current folder, the command line and the
// standard streams. One source
// file per system implements it; nothing else in the program asks which system it runs on.
//
// Paths are UTF-8 everywhere in the program; on Windows they are handed to the system as UTF-16,
// so Polish letters in file and folder names work.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kretos::platform {

enum class PathKind {
    Missing,     // nothing by that name (the name's folder may not exist either)
    RegularFile, // a file on a disk
    Other,       // a folder, a device, a pipe, or a name that cannot be looked at
};
// What stands at `path`; a link counts as what it points to.
PathKind pathKind(const std::string& path);

// Why reading or writing a file failed, as far as anyone knows: a reason of the program's own,
// or the system's error number and its own words for it (in the system's language, where the
// system has one). Empty (false) when nothing failed.
struct FileError {
    enum class Cause {
        None,
        NotRegularFile, // a folder, a device, a pipe stands at the name
        ReadOnly,       // refused even where the system would allow it (the administrator)
        InUse,          // another program holds the file (Windows: a viewer, a virus scanner)
        Refused,        // a reason of the caller's own, in `text`
        System,         // the system's error `code`, described by `text`
        Unknown,        // failed without a reason (the content could not be made)
    };
    FileError() = default;
    FileError(Cause c, long systemCode = 0, std::string words = {})
        : cause(c), code(systemCode), text(std::move(words)) {}

    Cause cause = Cause::None;
    long code = 0;    // errno, or GetLastError() on Windows
    std::string text; // the system's description or the caller's reason, UTF-8

    explicit operator bool() const { return cause != Cause::None; }
    // The reason as a Polish phrase to follow "Nie można zapisać pliku ...: " (no full stop);
    // empty when none is known.
    std::string reason() const;

    static FileError refused(std::string reason) { return {Cause::Refused, 0, std::move(reason)}; }
};

// The failures every system has, which the program words itself, alike on every system (the
// systems' own words differ in language and wording: Linux's are English).
enum class CommonFailure {
    NotFound,     // no such file or folder
    AccessDenied, // no permission
    DiskFull,     // no space left on the disk
    ReadOnlyDisk, // a disk mounted or protected read-only
    NameTooLong,  // a name or path longer than the system takes
    TooLarge,     // a file larger than the system or its limit allows
    IsFolder,     // a folder where a file was meant
};
// The failure as a system error: its code, the program's words for it.
FileError commonFailure(CommonFailure failure, long systemCode);

// The messages of a file that cannot be written or read, in the same words wherever a file
// fails: "Nie można zapisać pliku "PATH": REASON." and "Nie można otworzyć pliku "PATH": REASON."
// (the path as the system writes it; without the reason when none is known).
std::string cannotSave(const std::string& path, const FileError& error);
std::string cannotOpen(const std::string& path, std::string_view reason);

// The error of the system's last failed call (errno, or GetLastError() on Windows).
FileError lastSystemError();

// The file a write to `path` replaces: the file a link points to (on every system), else
// `path` itself.
std::string resolveLinks(const std::string& path);

// Why a write may not replace what stands at `path`; empty when nothing stands there or it is
// a regular file whose owner may write it. A read-only file is refused even where the system
// would let the user replace it (the administrator). A link counts as the file it points to.
// On Windows a file another program holds is tried again for a moment before it is refused.
FileError refusalToReplace(const std::string& path);

struct FileRead {
    bool opened = false;   // a regular file was found and opened
    bool complete = false; // every byte was read, and there were at most maxBytes of them
    std::string bytes;
    FileError error; // why it was not opened or not read whole
};
// Reads a regular file whole. A folder, a device or a pipe is never read, since reading one may
// wait for ever or never end: the name is looked at first, and what was opened (on Windows to
// be looked at, elsewhere when the name changed in between) is closed unread unless it is a
// regular file. Opening never waits (no blocking open of a pipe).
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// The one way a file is written: a new file beside the file `path` names (a link's target),
// which replaces it in one step when everything has been written and has reached the disk.
// What may be replaced is what refusalToReplace allows. Until the commit, and whenever
// anything fails, the old file stays as it was and the new one is removed. The replaced
// file's permissions are kept (replaceFile). error() says why a step failed.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& path);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool created() const { return handle_ != kNoHandle || finished_; }
    // The first failure; empty while all went well.
    const FileError& error() const { return error_; }
    // The file that is replaced (a link resolved).
    const std::string& target() const { return target_; }

    bool write(std::string_view bytes);
    // Everything written so far reaches the disk.
    bool flush();
    // Flushes and closes the new file, ready to be put in place by commit.
    bool finish();
    // Finishes the new file and puts it in the target's place; false leaves the target as it
    // was.
    bool commit();
    // Removes the new file; the target is untouched.
    void discard();

private:
    bool fail(FileError error);
    static constexpr std::intptr_t kNoHandle = -1;
    std::string target_;
    std::string temporary_;
    std::intptr_t handle_ = kNoHandle; // a file descriptor or a Windows handle
    bool finished_ = false;
    FileError error_;
};

// Puts the finished file `replacement` in the place of `target` in one step (the target is
// either the old file or the new one, never a mix), gives it the permissions the target had
// (where there was one), and makes the change reach the disk. On failure both stay as they
// were and the error says why.
FileError replaceFile(const std::string& replacement, const std::string& target);

// Makes `path` the current folder; false when it cannot be.
bool setCurrentFolder(const std::string& path);

// A path as the system writes it for its users (back slashes on Windows), for messages.
std::string nativePath(std::string path);

// The program's arguments (without the program's name) as UTF-8, whatever code page the system
// passed them in.
std::vector<std::string> commandLineArguments(int argc, char** argv);

// Standard output and error carry exactly the bytes the program writes (no line-end
// translation), and a console shows them as UTF-8.
void prepareStandardStreams();

} // namespace kretos::platform
