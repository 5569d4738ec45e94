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
// version does not know (from a newer KRETOS) is kept with the project as it was read and
// written back unchanged, after the known block it followed in the file.
#include <cstddef>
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

    bool operator==(const ProjectBlock&) const = default;
};

// Why a block's lines cannot be used: the line (0 for the first line after the count) and what
// is wrong with it, a Polish phrase without a full stop.
struct BlockFault {
    std::size_t line = 0;
    std::string what;
};
// A message of the window ("Wiersz 2: ... poza zakresem.") as such a phrase: the first letter
// small and the full stop dropped.
std::string blockPhrase(std::string sentence);

// A block of a kind this version does not know, as the file held it, and the known kind whose
// block it followed there (empty when it stood before every known block): it is written back
// at the same place among the known blocks.
struct KeptBlock {
    ProjectBlock block;
    std::string after;

    bool operator==(const KeptBlock&) const = default;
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
    // Why the lines cannot be applied (nullopt when valid accepts them), for the message of a
    // file that cannot be opened; nullptr when the kind gives no reason.
    std::optional<BlockFault> (*fault)(const std::vector<std::string>& lines) = nullptr;
};

// Every kind of block this version reads and writes, in file order.
std::span<const BlockKind> blockKinds();

// The header line of a block ("[KRETOS teren]"), and the name in a header line (nullopt for any
// other line).
std::string blockHeader(std::string_view name);
std::optional<std::string_view> blockName(std::string_view line);

// The blocks in file order: the kept blocks that stood before every known one, then each known
// block (`known`, in blockKinds() order) followed by the kept blocks that followed its kind.
std::vector<ProjectBlock> blocksInFileOrder(std::vector<ProjectBlock> known,
                                            const std::vector<KeptBlock>& kept);
// The blocks of kinds this version does not know among `blocks` (in file order), each with the
// known kind it followed.
std::vector<KeptBlock> unknownBlocks(const std::vector<ProjectBlock>& blocks);
// The kind of that name; nullptr for a kind this version does not know.
const BlockKind* findBlockKind(std::string_view name);

} // namespace kretos
