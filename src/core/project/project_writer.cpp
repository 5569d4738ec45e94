#include "project/project_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "project/project_text.h"

namespace kretos {
namespace {

namespace fs = std::filesystem;
using project::kLineEnd;

std::string line(std::string_view text) {
    std::string s(text);
    s += kLineEnd;
    return s;
}

// The bytes of one record.
std::string recordText(const RecordSpec& record, const RecordValue& v) {
    switch (record.form) {
    case RecordForm::TextBlock: {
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

// An open file descriptor; every byte is written, and flush reaches the disk.
class FileSink : public ByteSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    bool write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return true;
    }
    bool flush() override { return ::fsync(fd_) == 0; }

private:
    int fd_;
};

// A new file beside target that no one else uses; -1 when none can be created. Its name is
// short whatever the target's, so a target name near the system's limit can still be saved.
int createTemporary(const fs::path& target, fs::path& tmpPath) {
    static unsigned counter = 0;
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmpPath = dir / (".kretos-" + std::to_string(::getpid()) + "-" + std::to_string(++counter) +
                         ".tmp");
        const int fd = ::open(tmpPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// An existing target that may be replaced: a regular file its owner may write. A read-only
// file is refused even where the system would let the user replace it (the administrator).
bool replaceable(const fs::path& target) {
    struct stat st {};
    if (::stat(target.c_str(), &st) != 0) return errno == ENOENT;
    if (!S_ISREG(st.st_mode)) return false;
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(target.c_str(), W_OK) == 0;
}

// The replaced file keeps its permissions.
void copyMode(const fs::path& target, int fd) {
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::fchmod(fd, st.st_mode & 07777);
}

// After a rename, the folder's entry reaches the disk too. Best effort.
void syncFolder(const fs::path& target) {
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool writeProject(const ProjectData& data, ByteSink& sink) {
    const auto& records = projectRecords();
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        if (records[i].form != RecordForm::Obstacles) {
            if (!sink.write(recordText(records[i], data.records[i]))) return false;
            continue;
        }
        const int highest = static_cast<int>(data.obstacles.size()) - 1;
        if (!sink.write(line(std::to_string(highest)))) return false;
        for (const Obstacle& o : data.obstacles)
            if (!sink.write(obstacleText(o))) return false;
    }
    return true;
}

std::string projectText(const ProjectData& data) {
    StringSink sink;
    writeProject(data, sink);
    return sink.text;
}

SaveResult saveProjectFile(const App& app, const std::string& path, const SinkWrapper& wrap) {
    fs::path target(path);
    // Saving through a link replaces the file it points to, not the link.
    std::error_code ec;
    if (fs::is_symlink(target, ec)) {
        const fs::path real = fs::canonical(target, ec);
        if (!ec) target = real;
    }
    const ProjectData data = collectProject(app);

    if (!replaceable(target)) return SaveResult::NotCreated;
    fs::path tmpPath;
    const int fd = createTemporary(target, tmpPath);
    if (fd < 0) return SaveResult::NotCreated;
    copyMode(target, fd);

    FileSink file(fd);
    std::unique_ptr<ByteSink> wrapped = wrap ? wrap(file) : nullptr;
    ByteSink& sink = wrapped ? *wrapped : file;
    bool ok = writeProject(data, sink) && sink.flush();
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmpPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpPath.c_str());
        return SaveResult::WriteFailed;
    }
    syncFolder(target);
    return SaveResult::Saved;
}

} // namespace kretos
