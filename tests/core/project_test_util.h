#pragma once
// Helpers of the project file tests: a temporary folder, file access and a comparison of two
// projects.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "fake_dialogs.h"
#include "project/project_records.h"

namespace kretos::test {

// File names are UTF-8 in the program; std::filesystem takes them as such through char8_t (a
// plain char string would be read in the system's code page on Windows).
inline std::filesystem::path utf8Path(const std::string& name) {
    return std::filesystem::path(
        std::u8string(reinterpret_cast<const char8_t*>(name.data()), name.size()));
}

inline std::string utf8Name(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir() {
        std::random_device random;
        const auto base = std::filesystem::temp_directory_path();
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const auto candidate = base / ("kretos-project-" + std::to_string(random()));
            std::error_code ec;
            if (std::filesystem::create_directory(candidate, ec)) path_ = candidate;
        }
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return utf8Name(path_ / utf8Path(name)); }
    // Names of everything in the folder.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_))
            names.push_back(utf8Name(e.path().filename()));
        return names;
    }

private:
    std::filesystem::path path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(utf8Path(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(utf8Path(path), std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline bool sameNumber(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

inline bool sameObstacles(const std::vector<Obstacle>& a, const std::vector<Obstacle>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!sameNumber(a[i].zagl, b[i].zagl) || !sameNumber(a[i].odleg, b[i].odleg) ||
            !sameNumber(a[i].wybrana, b[i].wybrana) || !sameNumber(a[i].usunieta, b[i].usunieta))
            return false;
    return true;
}

// Every record of two projects, with the name of the first that differs.
inline ::testing::AssertionResult sameProject(const ProjectData& a, const ProjectData& b) {
    const auto& records = projectRecords();
    static const WindowState names;
    for (size_t i = 0; i < kRecordCount; ++i) {
        const RecordValue& x = a.records[i];
        const RecordValue& y = b.records[i];
        bool same = true;
        switch (records[i].form) {
        case RecordForm::TextBlock:
            same = x.lines == y.lines;
            break;
        case RecordForm::Text:
            same = x.text == y.text;
            break;
        case RecordForm::ItemIndex:
        case RecordForm::Position:
            same = x.number == y.number;
            break;
        case RecordForm::Checked:
        case RecordForm::Enabled:
            same = x.flag == y.flag;
            break;
        case RecordForm::Obstacles:
            same = sameObstacles(a.obstacles, b.obstacles);
            break;
        }
        if (!same)
            return ::testing::AssertionFailure()
                   << "record " << i + 1 << " ("
                   << (records[i].control ? (names.*records[i].control).name : "Przeszkody")
                   << ") differs";
    }
    return ::testing::AssertionSuccess();
}

} // namespace kretos::test
