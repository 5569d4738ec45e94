/*
 * Turns the project's data into the lines of its file and puts them on disk. writeProject walks
 * the record table and the values by one shared index and then adds the blocks, knowing the target
 * only as a ByteSink. That lets projectText collect the same bytes in memory that saveProjectFile
 * sends to a replacement file. A save must write, flush and commit in that order, and a failure at
 * any of these steps discards the new file.
 */
#include "project/project_writer.h"

#include "platform/platform.h"
#include "project/project_text.h"

namespace kretos {
namespace {

using project::kLineEnd;

std::string line(std::string_view text) {
    std::string s(text);
    s += kLineEnd;
    return s;
}

// The bytes of one record.
std::string recordText(const RecordSpec& record, const RecordValue& v) {
    // Obstacles yields no text here, because writeProject writes that record itself from
    // data.obstacles.
    switch (record.form) {
    case RecordForm::TextBlock: {
        // The count goes first: two lines "a" and "b" become "2", "a", "b", and an empty block is
        // the single line "0".
        std::string s = line(std::to_string(v.lines.size()));
        for (const std::string& l : v.lines)
            s += line(l);
        return s;
    }
    case RecordForm::Text:
        return line(v.text);
    case RecordForm::ItemIndex:
    case RecordForm::Position:
        return line(std::to_string(v.number));
    case RecordForm::Checked:
    case RecordForm::Enabled:
        return line(v.flag ? "TRUE" : "FALSE");
    case RecordForm::Obstacles:
        break;
    }
    return {};
}

std::string obstacleText(const Obstacle& o) {
    return line(project::formatDecimal(o.zagl)) + line(project::formatDecimal(o.odleg)) +
           line(project::formatDecimal(o.wybrana)) + line(project::formatDecimal(o.usunieta));
}

class StringSink : public ByteSink {
public:
    std::string text;
    bool write(std::string_view bytes) override {
        text += bytes;
        return true;
    }
    bool flush() override { return true; }
};

// The new file that replaces the project; every byte is written, and flush reaches the disk.
class FileSink : public ByteSink {
public:
    explicit FileSink(platform::FileReplacement& file) : file_(file) {}
    bool write(std::string_view bytes) override { return file_.write(bytes); }
    bool flush() override { return file_.flush(); }

private:
    platform::FileReplacement& file_;
};

} // namespace

bool writeProject(const ProjectData& data, ByteSink& sink) {
    const auto& records = projectRecords();
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (records[i].form != RecordForm::Obstacles) {
            if (!sink.write(recordText(records[i], data.records[i]))) return false;
            continue;
        }
        // The file holds the highest index, not the count: three obstacles give 2, none gives -1.
        // The cast comes before the subtraction because the unsigned size 0 minus 1 would wrap
        // round.
        const int highest = static_cast<int>(data.obstacles.size()) - 1;
        if (!sink.write(line(std::to_string(highest)))) return false;
        for (const Obstacle& o : data.obstacles)
            if (!sink.write(obstacleText(o))) return false;
    }
    for (const ProjectBlock& block : data.blocks) {
        std::string text = line(blockHeader(block.name)) + line(std::to_string(block.lines.size()));
        for (const std::string& l : block.lines)
            text += line(l);
        if (!sink.write(text)) return false;
    }
    return true;
}

std::string projectText(const ProjectData& data) {
    StringSink sink;
    writeProject(data, sink);
    return sink.text;
}

SaveResult saveProjectFile(const App& app, const std::string& path, const SinkWrapper& wrap,
                           platform::FileError* why) {
    const ProjectData data = collectProject(app);
    // Saving through a link replaces the file it points to, not the link.
    platform::FileReplacement file(path);
    if (!file.created()) {
        if (why) *why = file.error();
        return SaveResult::NotCreated;
    }
    FileSink fileSink(file);
    // Without a wrapper, or when it returns null, the writer uses the file's own sink. `wrapped`
    // is declared after fileSink and so destroyed before it, which keeps the reference it was
    // given valid.
    std::unique_ptr<ByteSink> wrapped = wrap ? wrap(fileSink) : nullptr;
    ByteSink& sink = wrapped ? *wrapped : fileSink;
    // The && chain stops at the first failure, so commit is reached only after a complete write
    // and flush.
    if (!(writeProject(data, sink) && sink.flush() && file.commit())) {
        // The reason is read before discard. Unknown covers a failure the file itself did not
        // report, such as a wrapper's write returning false.
        if (why) *why = file.error() ? file.error() : platform::FileError::Cause::Unknown;
        file.discard();
        return SaveResult::WriteFailed;
    }
    return SaveResult::Saved;
}

} // namespace kretos
