#pragma once
// What differs between the systems KRETOS runs on: files (kinds, reading, replacing a file so that
// it is never lost), the current folder, the command line and the standard streams. One source
// file per system implements it; nothing else in the program asks which system it runs on.
//
// Paths are UTF-8 everywhere in the program; on Windows they are handed to the system as UTF-16,
// so Polish letters in file and folder names work.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kretos::platform {

enum class PathKind {
    Missing,     // nothing by that name (the name's folder may not exist either)
    RegularFile, // a file on a disk
    Other,       // a folder, a device, a pipe, or a name that cannot be looked at
};
PathKind pathKind(const std::string& path);

// A target a save may replace: no file yet, or a regular file that is not read-only and that
// the user may write. A read-only file is refused even where the system would let the user
// replace it (the administrator).
bool mayReplace(const std::string& path);

// The file a save through a symbolic link replaces (the link's target, not the link); the path
// itself when it is no link or the link cannot be resolved.
std::string resolveLinks(const std::string& path);

struct FileRead {
    bool opened = false;   // a regular file was found and opened
    bool complete = false; // every byte was read, and there were at most maxBytes of them
    std::string bytes;
};
// Reads a regular file whole. A folder, a device or a pipe is never opened, since reading one
// may wait for ever or never end.
FileRead readRegularFile(const std::string& path, std::size_t maxBytes);

// A new file beside `target` that replaces it in one step when everything has been written and
// has reached the disk. Until then, and whenever anything fails, the target stays as it was; an
// uncommitted new file is removed. The replaced file's permissions are kept.
class FileReplacement {
public:
    explicit FileReplacement(const std::string& target);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    bool created() const { return handle_ != kNoHandle; }
    bool write(std::string_view bytes);
    // Everything written so far reaches the disk.
    bool flush();
    // Closes the new file and puts it in the target's place; false leaves the target as it was.
    bool commit();
    // Removes the new file; the target is untouched.
    void discard();

private:
    static constexpr std::intptr_t kNoHandle = -1;
    std::string target_;
    std::string temporary_;
    std::intptr_t handle_ = kNoHandle; // a file descriptor or a Windows handle
};

// Puts the finished file `replacement` in the place of `target` in one step (the target is
// either the old file or the new one, never a mix), keeping the target's permissions where
// it exists, and makes the change reach the disk. False leaves both as they were.
bool replaceFile(const std::string& replacement, const std::string& target);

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
