#pragma once
// The project file reader: the whole file is read and checked before anything is applied.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "project/project_records.h"

namespace kretos {

// No project file is this large; a larger one (or an endless device) is not read to the end.
inline constexpr std::size_t kMaxProjectFileBytes = 64u << 20;

// The records of a file's bytes, or nullopt when a line that must hold a whole or a decimal
// number does not, or a count (lines of a text block, the highest obstacle index) is negative
// or more than the rest of the file holds. A file that ends early reads the missing records
// as empty texts, zeros and cleared flags.
std::optional<ProjectData> parseProject(std::string_view bytes);

enum class ReadStatus {
    Read,
    NotOpened, // the file could not be opened
    Invalid,   // the file was opened but could not be read or is not a project
};

struct ReadResult {
    ReadStatus status = ReadStatus::NotOpened;
    ProjectData data; // when Read
};

ReadResult readProjectFile(const std::string& path);

} // namespace kretos
