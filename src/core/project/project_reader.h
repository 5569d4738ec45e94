#pragma once
// The project file reader: the whole file is read and checked before anything is applied.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "project/project_records.h"

namespace kretos {

// No project file comes near these sizes (a project is a few hundred lines); a larger file, or
// an endless device, is refused rather than read into memory.
inline constexpr std::size_t kMaxProjectFileBytes = 16u << 20;
inline constexpr std::size_t kMaxProjectLines = 1'000'000;

// The records of a file's bytes, or nullopt when a line that must hold a whole or a decimal
// number does not, or a count (lines of a text block, the highest obstacle index) is negative
// or more than the rest of the file holds, and for a file of more than kMaxProjectLines lines.
// A file that ends early reads the missing records as empty texts, zeros and cleared flags.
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
