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
// or more than the rest of the file holds, a block's lines are unusable or a known block comes
// twice, and for a file of more than kMaxProjectLines lines; then `why` (when given) says which
// line (counted from 1 in the file) and what is wrong, a Polish phrase without a full stop:
// "blok [KRETOS teren], wiersz 61: liczba punktów 9 przekracza długość bloku".
// A file that ends early reads the missing records as empty texts, zeros and cleared flags.
std::optional<ProjectData> parseProject(std::string_view bytes, std::string* why = nullptr);

enum class ReadStatus {
    Read,
    NotOpened, // the file could not be opened
    Invalid,   // the file was opened but could not be read or is not a project
};

struct ReadResult {
    ReadStatus status = ReadStatus::NotOpened;
    ProjectData data; // when Read
    // When not Read: why not (the system's reason, or what parseProject found wrong), a Polish
    // phrase without a full stop; empty when nobody knows.
    std::string why;
};

ReadResult readProjectFile(const std::string& path);

// The second line of the message of a project file that was not read:
// "Nie można otworzyć pliku "PATH": WHY." (the path as the system writes it).
std::string cannotOpenProject(const std::string& path, const ReadResult& result);

} // namespace kretos
