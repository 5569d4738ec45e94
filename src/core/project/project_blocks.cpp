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
    const std::string_view name = line.substr(kOpen.size(), line.size() - kOpen.size() - 1);
    if (name.empty() ||
        !std::all_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return std::nullopt;
    return name;
}

} // namespace kretos
