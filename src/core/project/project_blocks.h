#pragma once
// Data a project carries beyond its 50 records (the site profile, the pilot hole, ...): each
// kind is a named block appended after the last record. A project without such data is written
// byte for byte as before, and a KRETOS that knows no blocks, which stops reading after the
// last record, still opens a file that has them.
//
// A block, every line ended by CR LF like the records:
//   [KRETOS nazwa]    the header: "[KRETOS ", the block's name (lower-case ASCII), "]"
//   N                 how many of the block's own lines follow
//   N lines           written and read by the block's kind
// Blocks follow the last record in the order of blockKinds(). Lines after the records that are
// not blocks are ignored, as they always were; a block whose count does not fit the file, or
// whose kind finds its lines unreadable, makes the file unreadable. A block of a kind this
// version does not know (from a newer KRETOS) is skipped.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kretos {
struct App;

struct ProjectBlock {
    std::string name;
    std::vector<std::string> lines;
};

struct BlockKind {
    std::string_view name;
    // Whether a file's block can be applied; checked when the file is read, before anything of
    // it reaches the window.
    bool (*valid)(const std::vector<std::string>& lines);
    // The block's lines for the project as it is, or nullopt when it has nothing to store (then
    // the file has no such block).
    std::optional<std::vector<std::string>> (*store)(const App& app);
    // Puts a file's block into the program; nullptr when the file has none (the data is then
    // cleared, as every other input is replaced by opening a project).
    void (*apply)(App& app, const std::vector<std::string>* lines);
};

// Every kind of block this version reads and writes, in file order.
std::span<const BlockKind> blockKinds();

// The header line of a block ("[KRETOS teren]"), and the name in a header line (nullopt for any
// other line).
std::string blockHeader(std::string_view name);
std::optional<std::string_view> blockName(std::string_view line);

} // namespace kretos
