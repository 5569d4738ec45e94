// What may be opened and what may be replaced as a project file: only regular files with a
// project in them are opened (a named pipe or a device would block or never end), and a save
// never replaces a read-only file or something that is no regular file.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "platform/platform.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "project_test_util.h"

namespace kretos {
namespace {

namespace fs = std::filesystem;

std::string projectBytes() {
    App app;
    return projectText(collectProject(app));
}

struct OpenCase {
    const char* name;
    // Makes the file in the folder and returns its path.
    std::function<std::string(const test::TempDir&)> make;
    ReadStatus status;
};

class OpenFileKinds : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenFileKinds, OnlyARegularFileWithAProjectOpens) {
    test::TempDir dir;
    const std::string path = GetParam().make(dir);
    EXPECT_EQ(readProjectFile(path).status, GetParam().status);

    // The window's "Otwórz projekt" uses the same reader: a refused file changes nothing.
    kretos::testing::FakeDialogs dialogs;
    App app{&dialogs};
    app.w.LE_Dz.text = "111,1";
    dialogs.openName = path;
    Menu_Otworz(app);
    if (GetParam().status == ReadStatus::Read) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(app.w.LE_Dz.text, "173,1");
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(
            dialogs.messages[0].starts_with("Błąd otwarcia pliku!\nNie można otworzyć pliku \"" +
                                            platform::nativePath(path) + "\""))
            << dialogs.messages[0];
        EXPECT_EQ(app.w.LE_Dz.text, "111,1");
    }
}

// What stands for a device, a pipe and a link on each system.
#ifdef _WIN32
const char* const kEmptyDevice = "NUL";

// A named pipe of this process; no client ever writes to it.
std::string namedPipe() {
    static int count = 0;
    const std::string name = "\\\\.\\pipe\\kretos-test-" + std::to_string(::GetCurrentProcessId()) +
                             "-" + std::to_string(++count);
    ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096, 4096,
                       0, nullptr); // left open until the tests end
    return name;
}
#else
const char* const kEmptyDevice = "/dev/null";
#endif

std::vector<OpenCase> openCases() {
    std::vector<OpenCase> cases = {
        {"RegularProject",
         [](const test::TempDir& d) {
             test::writeBytes(d.file("p.krt"), projectBytes());
             return d.file("p.krt");
         },
         ReadStatus::Read},
        {"PolishLettersInTheName",
         [](const test::TempDir& d) {
             std::filesystem::create_directory(test::utf8Path(d.file("Przejścia źródłowe")));
             const std::string path = d.file("Przejścia źródłowe/Przewiert pod Wisłą.krt");
             test::writeBytes(path, projectBytes());
             return path;
         },
         ReadStatus::Read},
        {"EmptyDevice", [](const test::TempDir&) { return std::string(kEmptyDevice); },
         ReadStatus::NotOpened},
        {"Folder", [](const test::TempDir& d) { return d.path().string(); }, ReadStatus::NotOpened},
        {"EmptyFile",
         [](const test::TempDir& d) {
             test::writeBytes(d.file("pusty.krt"), "");
             return d.file("pusty.krt");
         },
         ReadStatus::Invalid},
#ifdef _WIN32
        {"NamedPipe", [](const test::TempDir&) { return namedPipe(); }, ReadStatus::NotOpened},
#else
        {"LinkToAProject",
         [](const test::TempDir& d) {
             test::writeBytes(d.file("p.krt"), projectBytes());
             fs::create_symlink(d.file("p.krt"), d.file("link.krt"));
             return d.file("link.krt");
         },
         ReadStatus::Read},
        // No writer ever comes: opening it for reading would wait for ever.
        {"NamedPipe",
         [](const test::TempDir& d) {
             ::mkfifo(d.file("fifo.krt").c_str(), 0600);
             return d.file("fifo.krt");
         },
         ReadStatus::NotOpened},
        {"EndlessDevice", [](const test::TempDir&) { return std::string("/dev/zero"); },
         ReadStatus::NotOpened},
#endif
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenFileKinds, ::testing::ValuesIn(openCases()),
                         [](const auto& info) { return std::string(info.param.name); });

struct SaveCase {
    const char* name;
    // Makes what is at the target and returns the target's path.
    std::function<std::string(const test::TempDir&)> make;
    SaveResult result;
};

class SaveTargets : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaveTargets, ReplacesOnlyAWritableRegularFile) {
    test::TempDir dir;
    const std::string path = GetParam().make(dir);
    const bool existed = fs::exists(fs::symlink_status(test::utf8Path(path)));
    const fs::file_status before = fs::symlink_status(test::utf8Path(path));
    const std::string oldBytes = fs::is_regular_file(before) ? test::readBytes(path) : "";

    kretos::testing::FakeDialogs dialogs;
    App app{&dialogs};
    dialogs.saveName = path;
    Menu_Zapisz(app);
    if (GetParam().result == SaveResult::Saved) {
        EXPECT_TRUE(dialogs.messages.empty());
        EXPECT_EQ(test::readBytes(path), projectBytes());
    } else {
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_TRUE(
            dialogs.messages[0].starts_with("Błąd zapisu do pliku!\nNie można zapisać pliku \"" +
                                            platform::nativePath(path) + "\""))
            << dialogs.messages[0];
        ASSERT_EQ(fs::exists(fs::symlink_status(test::utf8Path(path))), existed);
        EXPECT_EQ(fs::symlink_status(test::utf8Path(path)).type(), before.type());
        if (fs::is_regular_file(before)) {
            EXPECT_EQ(test::readBytes(path), oldBytes);
        }
    }
    // No temporary file is left behind either way.
    for (const std::string& name : dir.entries())
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
}

std::vector<SaveCase> saveCases() {
    std::vector<SaveCase> cases = {
        {"NewFile", [](const test::TempDir& d) { return d.file("nowy.krt"); }, SaveResult::Saved},
        {"WritableFile",
         [](const test::TempDir& d) {
             test::writeBytes(d.file("stary.krt"), "stary\r\n");
             return d.file("stary.krt");
         },
         SaveResult::Saved},
        // A name of 250 bytes: the temporary name beside it must stay short.
        {"LongName", [](const test::TempDir& d) { return d.file(std::string(246, 'p') + ".krt"); },
         SaveResult::Saved},
        {"LongPolishName",
         [](const test::TempDir& d) {
             std::string name;
             for (int i = 0; i < 61; ++i)
                 name += "ąę";
             return d.file(name + "x.krt"); // 250 bytes
         },
         SaveResult::Saved},
        // Refused even where the system would let the user replace it (the administrator).
        {"ReadOnlyFile",
         [](const test::TempDir& d) {
             test::writeBytes(d.file("tylko.krt"), "tylko do odczytu\r\n");
             fs::permissions(test::utf8Path(d.file("tylko.krt")),
                             fs::perms::owner_read | fs::perms::group_read);
             return d.file("tylko.krt");
         },
         SaveResult::NotCreated},
        {"Folder",
         [](const test::TempDir& d) {
             fs::create_directory(d.file("folder.krt"));
             return d.file("folder.krt");
         },
         SaveResult::NotCreated},
#ifndef _WIN32
        {"NamedPipe",
         [](const test::TempDir& d) {
             ::mkfifo(d.file("fifo.krt").c_str(), 0600);
             return d.file("fifo.krt");
         },
         SaveResult::NotCreated},
#endif
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveTargets, ::testing::ValuesIn(saveCases()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kretos
