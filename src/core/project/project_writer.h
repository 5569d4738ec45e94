#pragma once
// The project file writer: the records as text, and a save that never loses the file it
// replaces.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/platform.h"
#include "project/project_records.h"

namespace kretos {

// Where the bytes of a file go. The writer stops at the first write that fails.
class ByteSink {
public:
    virtual ~ByteSink() = default;
    virtual bool write(std::string_view bytes) = 0;
    // Everything written so far reaches the disk.
    virtual bool flush() = 0;
};

// Writes the 50 records in file order, CR LF after every line; false when the sink failed.
bool writeProject(const ProjectData& data, ByteSink& sink);

// The whole file as text.
std::string projectText(const ProjectData& data);

enum class SaveResult {
    Saved,
    NotCreated,  // the file could not be created, or the existing one is read-only or no regular
                 // file; nothing was touched
    WriteFailed, // writing, flushing or replacing failed; the old file is as it was
};

// Lets a test stand between the writer and the file: it receives the file's own sink and
// returns the sink the writer writes to.
using SinkWrapper = std::function<std::unique_ptr<ByteSink>(ByteSink& file)>;

// Saves the project to path through platform::FileReplacement: the records go to a new file in
// the same folder, which replaces the old file only when everything has been written and
// flushed; a failure leaves the old file as it was, removes the new one and, when `why` is
// given, says there why.
SaveResult saveProjectFile(const App& app, const std::string& path,
                           const SinkWrapper& wrap = nullptr, platform::FileError* why = nullptr);

} // namespace kretos
