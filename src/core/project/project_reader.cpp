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
    // The number of the line read last, counted from 1 (for messages).
    std::size_t lineNumber() const { return next_; }

    std::string_view text() { return atEnd() ? std::string_view() : lines_[next_++]; }
    // The next line, not read yet.
    std::string_view peek() const { return lines_[next_]; }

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

// Says why the file cannot be read, when the caller asks; false for the caller to return.
class Faults {
public:
    explicit Faults(std::string* why) : why_(why) {}
    bool say(std::string what) {
        if (why_) *why_ = std::move(what);
        return false;
    }
    // A record that is not what the program writes: most likely no project at all.
    bool at(std::size_t line, const std::string& what) {
        return say("to nie jest projekt programu KRETOS albo plik jest uszkodzony (wiersz " +
                   std::to_string(line) + ": " + what + ")");
    }
    bool inBlock(std::string_view name, std::size_t line, const std::string& what) {
        return say("blok " + blockHeader(name) + ", wiersz " + std::to_string(line) + ": " + what);
    }

private:
    std::string* why_;
};

// Only digits after an optional sign, yet no int: a number too large to be a count.
bool tooLarge(std::string_view line) {
    std::string_view word = project::firstWord(line);
    if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

// The count line of a text block or of a block after the records: how many lines follow.
std::optional<std::size_t> readCount(LineCursor& in, std::string& fault) {
    const std::string_view line = in.atEnd() ? std::string_view() : in.peek();
    const auto count = in.whole();
    if (!count && tooLarge(line))
        fault = "liczba wierszy " + std::string(project::firstWord(line)) + " jest za duża";
    else if (!count)
        fault = "oczekiwano liczby wierszy";
    else if (*count < 0)
        fault = "liczba wierszy " + std::to_string(*count) + " jest ujemna";
    else if (static_cast<std::size_t>(*count) > in.remaining())
        fault = "liczba wierszy " + std::to_string(*count) + " przekracza długość pliku";
    else
        return static_cast<std::size_t>(*count);
    return std::nullopt;
}

void readLines(LineCursor& in, std::size_t count, std::vector<std::string>& lines) {
    lines.clear();
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.emplace_back(in.text());
}

bool readTextBlock(LineCursor& in, std::vector<std::string>& lines, Faults& faults) {
    std::string fault;
    const auto count = readCount(in, fault);
    if (!count) return faults.at(in.lineNumber(), fault);
    readLines(in, *count, lines);
    return true;
}

bool readObstacles(LineCursor& in, std::vector<Obstacle>& entries, Faults& faults) {
    const bool countPresent = !in.atEnd();
    const auto highest = in.whole();
    if (!highest) return faults.at(in.lineNumber(), "oczekiwano najwyższego numeru przeszkody");
    if (*highest < 0)
        return faults.at(in.lineNumber(),
                         "najwyższy numer przeszkody " + std::to_string(*highest) + " jest ujemny");
    const std::size_t count = static_cast<std::size_t>(*highest) + 1;
    // A file that ends before the list reads as one all-zero entry; a stated count must fit.
    if (countPresent && count > in.remaining() / 4)
        return faults.at(in.lineNumber(),
                         "liczba przeszkód " + std::to_string(count) + " przekracza długość pliku");
    entries.clear();
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Obstacle o;
        for (double* field : {&o.zagl, &o.odleg, &o.wybrana, &o.usunieta}) {
            const auto v = in.decimal();
            if (!v) return faults.at(in.lineNumber(), "oczekiwano liczby dziesiętnej");
            *field = *v;
        }
        entries.push_back(o);
    }
    return true;
}

// The blocks appended after the records, in file order. Other lines there are ignored, as they
// always were.
bool readBlocks(LineCursor& in, std::vector<ProjectBlock>& blocks, Faults& faults) {
    while (!in.atEnd()) {
        const auto name = blockName(in.text());
        if (!name) continue;
        ProjectBlock block{std::string(*name), {}};
        std::string fault;
        const auto count = readCount(in, fault);
        if (!count) return faults.inBlock(block.name, in.lineNumber(), fault);
        const std::size_t firstLine = in.lineNumber() + 1;
        readLines(in, *count, block.lines);
        if (const BlockKind* kind = findBlockKind(block.name)) {
            // A second block of the same kind is no file the program writes.
            if (std::any_of(blocks.begin(), blocks.end(),
                            [&](const ProjectBlock& b) { return b.name == block.name; }))
                return faults.inBlock(block.name, firstLine - 2, "blok powtórzony");
            if (!kind->valid(block.lines)) {
                const auto why = kind->fault ? kind->fault(block.lines) : std::nullopt;
                if (!why) return faults.inBlock(block.name, firstLine - 2, "nieczytelny blok");
                return faults.inBlock(block.name, firstLine + why->line, why->what);
            }
        }
        // A block of a newer version's kind is kept as it stands.
        blocks.push_back(std::move(block));
    }
    return true;
}

} // namespace

std::optional<ProjectData> parseProject(std::string_view bytes, std::string* why) {
    Faults faults(why);
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) > kMaxProjectLines) {
        faults.say("plik ma więcej niż " + std::to_string(kMaxProjectLines) + " wierszy");
        return std::nullopt;
    }
    LineCursor in(bytes);
    ProjectData data;
    const auto& records = projectRecords();
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        RecordValue& v = data.records[i];
        switch (records[i].form) {
        case RecordForm::TextBlock:
            if (!readTextBlock(in, v.lines, faults)) return std::nullopt;
            break;
        case RecordForm::Text:
            v.text = std::string(in.text());
            break;
        case RecordForm::ItemIndex:
        case RecordForm::Position: {
            const auto n = in.whole();
            if (!n) {
                faults.at(in.lineNumber(), "oczekiwano liczby całkowitej");
                return std::nullopt;
            }
            v.number = *n;
            break;
        }
        case RecordForm::Checked:
        case RecordForm::Enabled:
            v.flag = in.flag();
            break;
        case RecordForm::Obstacles:
            if (!readObstacles(in, data.obstacles, faults)) return std::nullopt;
            break;
        }
    }
    if (!readBlocks(in, data.blocks, faults)) return std::nullopt;
    return data;
}

ReadResult readProjectFile(const std::string& path) {
    ReadResult result;
    // Only a regular file can hold a project: opening or reading a named pipe or a device may
    // wait for ever or never end.
    platform::FileRead file = platform::readRegularFile(path, kMaxProjectFileBytes);
    if (!file.opened) {
        result.why = file.error.reason();
        return result;
    }
    result.status = ReadStatus::Invalid;
    if (!file.complete) {
        result.why = file.error.reason();
        return result;
    }
    // An empty file is no project: the program never writes one.
    if (file.bytes.empty()) {
        result.why = "plik jest pusty";
        return result;
    }
    auto data = parseProject(file.bytes, &result.why);
    if (!data) return result;
    result.status = ReadStatus::Read;
    result.why.clear();
    result.data = std::move(*data);
    return result;
}

std::string cannotOpenProject(const std::string& path, const ReadResult& result) {
    return platform::cannotOpen(path, result.why);
}

} // namespace kretos
