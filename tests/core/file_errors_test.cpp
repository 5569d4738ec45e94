// Why a file could not be written or read reaches whoever reports it: the system's error with
// its own words, or the program's own reason. On Windows a file another program holds (a PDF
// viewer) is tried again for a moment, then refused with its reason, the old file intact.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "app/app.h"
#include "platform/platform.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "project_test_util.h"

namespace kretos {
namespace {

using platform::FileError;

TEST(FileErrors, TheSystemsReasonReachesTheCaller) {
    test::TempDir dir;
    const std::string missing = dir.file("brak/p.krt");
    App app;
    FileError why;
    EXPECT_EQ(saveProjectFile(app, missing, nullptr, &why), SaveResult::NotCreated);
    EXPECT_EQ(why.cause, FileError::Cause::System);
#ifdef _WIN32
    EXPECT_EQ(why.code, static_cast<long>(ERROR_PATH_NOT_FOUND));
#else
    EXPECT_EQ(why.code, ENOENT);
#endif
    EXPECT_FALSE(why.reason().empty());
    EXPECT_NE(why.reason().back(), '.') << "the message adds its own full stop";

    const platform::FileRead read = platform::readRegularFile(missing, 1000);
    EXPECT_FALSE(read.opened);
    EXPECT_EQ(read.error.cause, FileError::Cause::System);
    EXPECT_EQ(read.error.code, why.code);

    // The program's own reasons, and a writer that fails without one.
    test::writeBytes(dir.file("p.krt"), "stary\r\n");
    EXPECT_EQ(platform::readRegularFile(dir.file("p.krt"), 3).error.reason(), "plik jest za duży");
    EXPECT_EQ(platform::readRegularFile(dir.path().string(), 3).error.reason(),
              "to nie jest zwykły plik");
    EXPECT_EQ(FileError(FileError::Cause::ReadOnly).reason(), "plik jest tylko do odczytu");
    EXPECT_EQ(FileError(FileError::Cause::InUse).reason(), "plik jest otwarty w innym programie");
    EXPECT_EQ(FileError(FileError::Cause::System, 7).reason(), "błąd systemu 7");
    EXPECT_EQ(FileError(FileError::Cause::Unknown).reason(), "");
    EXPECT_FALSE(FileError());
}

#ifdef _WIN32
// Holds `path` open without sharing it, as a viewer holding a PDF does.
HANDLE hold(const std::string& path) {
    return ::CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Held throughout: refused with the reason, the old file and no new one left. Held for half a
// second: tried again, and written.
TEST(FileErrors, AFileAnotherProgramHoldsIsTriedAgainThenRefusedWithItsReason) {
    test::TempDir dir;
    const std::string path = dir.file("p.krt");
    test::writeBytes(path, "stary\r\n");
    App app;
    for (const bool released : {false, true}) {
        SCOPED_TRACE(released ? "released after half a second" : "held throughout");
        const HANDLE held = hold(path);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::thread release([held, released] {
            if (!released) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            ::CloseHandle(held);
        });
        FileError why;
        const SaveResult result = saveProjectFile(app, path, nullptr, &why);
        release.join();
        if (!released) ::CloseHandle(held);
        if (released) {
            EXPECT_EQ(result, SaveResult::Saved) << why.reason();
            EXPECT_EQ(test::readBytes(path), projectText(collectProject(app)));
        } else {
            EXPECT_EQ(result, SaveResult::NotCreated);
            EXPECT_EQ(why.cause, FileError::Cause::InUse);
            EXPECT_EQ(why.reason(), "plik jest otwarty w innym programie");
            EXPECT_EQ(test::readBytes(path), "stary\r\n");
        }
        for (const std::string& name : dir.entries())
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    }
}
#endif

} // namespace
} // namespace kretos
