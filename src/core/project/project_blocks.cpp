/*
 * Recognises, looks up and orders the named blocks of a project file. One table, gathered from the
 * analyses, serves both lookup and writing order. After reading, unknownBlocks sets aside the
 * blocks without a kind here and notes the known kind before each; blocksInFileOrder uses that
 * note to put them back when writing.
 */
#include "project/project_blocks.h"

#include <algorithm>
#include <vector>

#include "analyses/analyses.h"

namespace kretos {
namespace {

constexpr std::string_view kOpen = "[KRETOS ";

const std::vector<BlockKind>& kinds() {
    // The analyses that store data in a project name their blocks in their rows
    // (analyses/analyses.cpp), in the order the blocks are written.
    static const std::vector<BlockKind> table = [] {
        std::vector<BlockKind> kinds;
        for (const AnalysisKind& a : analyses())
            if (a.block) kinds.push_back(*a.block);
        return kinds;
    }();
    // Built on first use and not changed afterwards, so the pointers of findBlockKind and the span
    // of blockKinds stay valid.
    return table;
}

} // namespace

std::span<const BlockKind> blockKinds() {
    return kinds();
}

std::string blockHeader(std::string_view name) {
    std::string header(kOpen);
    header += name;
    header += ']';
    return header;
}

std::optional<std::string_view> blockName(std::string_view line) {
    if (!line.starts_with(kOpen) || !line.ends_with(']')) return std::nullopt;
    // "[KRETOS teren]" has 14 characters: less 8 for the opening and 1 for the bracket, 5 remain.
    // The line must come without its CR LF.
    const std::string_view name = line.substr(kOpen.size(), line.size() - kOpen.size() - 1);
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    return name;
}

std::string blockPhrase(std::string sentence) {
    while (!sentence.empty() && (sentence.back() == '.' || sentence.back() == ' '))
        sentence.pop_back();
    // Only ASCII capitals are lowered; a Polish one takes two bytes in UTF-8 and stays.
    if (!sentence.empty() && sentence[0] >= 'A' && sentence[0] <= 'Z') sentence[0] += 'a' - 'A';
    return sentence;
}

const BlockKind* findBlockKind(std::string_view name) {
    const auto& table = kinds();
    const auto kind = std::find_if(table.begin(), table.end(),
                                   [&](const BlockKind& k) { return k.name == name; });
    return kind == table.end() ? nullptr : &*kind;
}

std::vector<ProjectBlock> blocksInFileOrder(std::vector<ProjectBlock> known,
                                            const std::vector<KeptBlock>& kept) {
    std::vector<ProjectBlock> blocks;
    std::vector<bool> placed(kept.size(), false);
    const auto keptAfter = [&](std::string_view kind) {
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (!placed[i] && kept[i].after == kind) {
                blocks.push_back(kept[i].block);
                placed[i] = true;
            }
    };
    // With kinds a and b and a kept x after a, the order is a, x, b; x keeps that place even when
    // a has nothing to store.
    keptAfter("");
    for (const BlockKind& kind : kinds()) {
        for (ProjectBlock& b : known)
            if (b.name == kind.name) blocks.push_back(std::move(b));
        keptAfter(kind.name);
    }
    // After a kind this version no longer has: at the end, in their order.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!placed[i]) blocks.push_back(kept[i].block);
    return blocks;
}

std::vector<KeptBlock> unknownBlocks(const std::vector<ProjectBlock>& blocks) {
    std::vector<KeptBlock> kept;
    std::string after;
    for (const ProjectBlock& b : blocks) {
        // Several unknown blocks in a row share the same `after`, and their order in the list
        // keeps them apart.
        if (findBlockKind(b.name))
            after = b.name;
        else
            kept.push_back({b, after});
    }
    return kept;
}

} // namespace kretos
