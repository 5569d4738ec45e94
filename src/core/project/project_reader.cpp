#include "project/project_reader.h"

#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "project/project_text.h"

namespace kretos {
namespace {

// Reads lines in order. Past the end of the file every read gives its empty value: an empty
// text, a zero, a cleared flag.
class LineCursor {
public:
    explicit LineCursor(std::string_view bytes) : lines_(project::splitLines(bytes)) {}

    bool atEnd() const { return next_ >= lines_.size(); }
    std::size_t remaining() const { return lines_.size() - std::min(next_, lines_.size()); }

    std::string_view text() { return atEnd() ? std::string_view() : lines_[next_++]; }

    std::optional<int> whole() {
        if (atEnd()) return 0;
        return project::parseWholeWord(lines_[next_++]);
    }
    std::optional<double> decimal() {
        if (atEnd()) return 0.0;
        return project::parseDecimalWord(lines_[next_++]);
    }
    // Set only by exactly "TRUE": case matters and nothing may follow.
    bool flag() { return !atEnd() && lines_[next_++] == "TRUE"; }

private:
    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
};

bool readTextBlock(LineCursor& in, std::vector<std::string>& lines) {
    const auto count = in.whole();
    if (!count || *count < 0 || static_cast<std::size_t>(*count) > in.remaining()) return false;
    lines.clear();
    lines.reserve(static_cast<std::size_t>(*count));
    for (int i = 0; i < *count; ++i)
        lines.emplace_back(in.text());
    return true;
}

bool readObstacles(LineCursor& in, std::vector<Obstacle>& entries) {
    const bool countPresent = !in.atEnd();
    const auto highest = in.whole();
    if (!highest || *highest < 0) return false;
    const std::size_t count = static_cast<std::size_t>(*highest) + 1;
    // A file that ends before the list reads as one all-zero entry; a stated count must fit.
    if (countPresent && count > in.remaining() / 4) return false;
    entries.clear();
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Obstacle o;
        for (double* field : {&o.zagl, &o.odleg, &o.wybrana, &o.usunieta}) {
            const auto v = in.decimal();
            if (!v) return false;
            *field = *v;
        }
        entries.push_back(o);
    }
    return true;
}

// The blocks appended after the records. Other lines there are ignored, as they always were.
bool readBlocks(LineCursor& in, std::vector<ProjectBlock>& blocks) {
    while (!in.atEnd()) {
        const auto name = blockName(in.text());
        if (!name) continue;
        ProjectBlock block{std::string(*name), {}};
        if (!readTextBlock(in, block.lines)) return false;
        const auto& kinds = blockKinds();
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [&](const BlockKind& k) { return k.name == block.name; });
        if (kind == kinds.end()) continue; // a newer version's data
        if (!kind->valid(block.lines)) return false;
        // A second block of the same kind is no file the program writes.
        if (std::any_of(blocks.begin(), blocks.end(),
                        [&](const ProjectBlock& b) { return b.name == block.name; }))
            return false;
        blocks.push_back(std::move(block));
    }
    return true;
}

} // namespace

std::optional<ProjectData> parseProject(std::string_view bytes) {
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) > kMaxProjectLines)
        return std::nullopt;
    LineCursor in(bytes);
    ProjectData data;
    const auto& records = projectRecords();
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        RecordValue& v = data.records[i];
        switch (records[i].form) {
        case RecordForm::TextBlock:
            if (!readTextBlock(in, v.lines)) return std::nullopt;
            break;
        case RecordForm::Text:
            v.text = std::string(in.text());
            break;
        case RecordForm::ItemIndex:
        case RecordForm::Position: {
            const auto n = in.whole();
            if (!n) return std::nullopt;
            v.number = *n;
            break;
        }
        case RecordForm::Checked:
        case RecordForm::Enabled:
            v.flag = in.flag();
            break;
        case RecordForm::Obstacles:
            if (!readObstacles(in, data.obstacles)) return std::nullopt;
            break;
        }
    }
    if (!readBlocks(in, data.blocks)) return std::nullopt;
    return data;
}

ReadResult readProjectFile(const std::string& path) {
    ReadResult result;
    // Only a regular file can hold a project: opening or reading a named pipe or a device may
    // wait for ever or never end.
    platform::FileRead file = platform::readRegularFile(path, kMaxProjectFileBytes);
    if (!file.opened) return result;
    result.status = ReadStatus::Invalid;
    // An empty file is no project: the program never writes one.
    if (!file.complete || file.bytes.empty()) return result;
    auto data = parseProject(file.bytes);
    if (!data) return result;
    result.status = ReadStatus::Read;
    result.data = std::move(*data);
    return result;
}

} // namespace kretos
