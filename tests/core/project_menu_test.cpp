// "Zapisz projekt" and "Otwórz projekt": dialogs, messages, the reset after opening, the
// program's folder, and failures that must leave the window and the old file untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#ifndef _WIN32
#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#endif

#include "app/app.h"
#include "platform/platform.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "project_test_util.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

namespace fs = std::filesystem;
using test::readBytes;
using test::sameProject;
using test::writeBytes;

class ProjectMenu : public ::testing::Test {
protected:
    kretos::testing::FakeDialogs dialogs;
    App app{&dialogs};
    test::TempDir dir;
    fs::path startFolder = fs::current_path();

    void TearDown() override { fs::current_path(startFolder); }

    // Every result the stress page and the pipe page show, computed.
    void computeEverything(App& a) {
        RysujTraj(a);
        B_Obl_DNZClick(a);
        RysujTraj(a);
        TS_AnalizaNaprezenShow(a);
        B_OblNaprClick(a);
    }
    void save(const std::string& path, std::string_view programDir = {}) {
        dialogs.saveName = path;
        Menu_Zapisz(app, programDir);
    }
    void open(const std::string& path, std::string_view programDir = {}) {
        dialogs.openName = path;
        Menu_Otworz(app, programDir);
    }
};

TEST_F(ProjectMenu, DialogsAreAskedWithTheirTitleFilterAndExtension) {
    app.document.file = "/projekty/stary.krt";
    Menu_Zapisz(app); // cancelled
    Menu_Otworz(app); // cancelled
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const FileDialogRequest& s = dialogs.saveRequests[0];
    EXPECT_EQ(s.title, "Zapisz projekt jako ...");
    EXPECT_EQ(s.filter, "Projekty programu \"KRETOS\" (*.krt)|*.krt");
    EXPECT_EQ(s.defaultExtension, "krt");
    EXPECT_EQ(s.fileName, "/projekty/stary.krt");
    EXPECT_TRUE(s.overwritePrompt);
    const FileDialogRequest& o = dialogs.openRequests[0];
    EXPECT_EQ(o.title, "Otwórz projekt");
    EXPECT_EQ(o.filter, s.filter);
    EXPECT_EQ(o.defaultExtension, "krt");
    EXPECT_EQ(o.fileName, "");
    EXPECT_FALSE(o.overwritePrompt);
    // Cancelling touches nothing.
    EXPECT_EQ(app.document.file, "/projekty/stary.krt");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(dir.entries().empty());
}

TEST_F(ProjectMenu, ReopeningClearsTheResultsEvenOfTheSameComputedProject) {
    computeEverything(app);
    ASSERT_EQ(app.w.LE_DopNapZgin.text, "217,50");
    ASSERT_FALSE(app.w.LE_NaprTermiczne.text.empty());
    const std::string trajectoryL2 = app.w.LE_Traj_L2.text;
    app.w.LE_WprowOdlegPrzesz.text = "55,0";
    app.w.PageControl1.itemIndex = PageAnaliza;
    const std::string path = dir.file("most.krt");
    save(path);
    open(path);

    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(app.document.file, path);
    for (const char* name :
         {"LE_DopNapZgin", "LE_Praktyki", "LE_dopuszczNZ", "LE_DCA", "LE_NaprRozcB", "LE_NaprZginG",
          "LE_CisnRoznE", "LE_NaprObwG", "LE_NaprLaczRZB", "LE_NaprLaczRZOG", "LE_NaprTermiczne",
          "LE_sumObcRury", "LE_NaprObwodObc", "LE_NaprScinObc", "LE_NaprScin", "LE_DopNapObwod",
          "LE_DopNaprScin"})
        EXPECT_EQ(app.w.find(name)->text, "") << name;
    EXPECT_EQ(app.w.LE_Naprez_Status.text, "Wykonaj obliczenia!");
    EXPECT_EQ(app.w.LE_WprowOdlegPrzesz.text, "0,0");
    EXPECT_EQ(app.w.LE_ZaglPrzesz.text, "0,0");
    EXPECT_EQ(app.w.PageControl1.itemIndex, PageDaneProj);
    EXPECT_EQ(app.w.LE_Traj_L2.text, trajectoryL2); // recomputed on the next recomputation
}

TEST_F(ProjectMenu, AStoredCoverIsTheUsersAndIsNotProposedAgain) {
    // A project with a cover: the stress page keeps it.
    App other;
    other.w.LE_WysokGrunt.text = "3,5";
    writeBytes(dir.file("z.krt"), projectText(collectProject(other)));
    open(dir.file("z.krt"));
    EXPECT_EQ(app.g.przykGRecznie, 1);
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "3,5");

    // A project without one leaves the flag as it is.
    App fresh{&dialogs};
    writeBytes(dir.file("bez.krt"), projectText(collectProject(App())));
    dialogs.openName = dir.file("bez.krt");
    Menu_Otworz(fresh);
    EXPECT_EQ(fresh.g.przykGRecznie, 0);
    RysujTraj(fresh);
    TS_AnalizaNaprezenShow(fresh);
    EXPECT_EQ(fresh.w.LE_WysokGrunt.text, "11,9");
}

TEST_F(ProjectMenu, AFileThatCannotBeReadChangesNothing) {
    computeEverything(app);
    app.w.LE_Dz.text = "999,9";
    const ProjectData before = collectProject(app);
    const std::string resultBefore = app.w.LE_DopNapZgin.text;

    // Valid up to record 38, then an obstacle count the file cannot hold.
    App other;
    other.w.LE_Dz.text = "111,1";
    other.w.RE_Tytul.lines = {"inny"};
    std::string text = projectText(collectProject(other));
    const size_t obstacles = text.find("\r\n0\r\n ") + 2;
    text.replace(obstacles, 1, "7");
    // The message keeps its first line and says which file and why.
    const std::string notProject =
        "to nie jest projekt programu KRETOS albo plik jest uszkodzony (wiersz ";
    const struct {
        const char* name;
        std::string bytes;
        std::string why;
    } files[] = {
        // Six memos of 2 lines, 32 one-line records: the obstacle count is line 45.
        {"polowa.krt", text, notProject + "45: liczba przeszkód 8 przekracza długość pliku)"},
        {"litery.krt", "1\r\nTytuł\r\nabc\r\n", notProject + "3: oczekiwano liczby wierszy)"},
        {"pusty.krt", "", "plik jest pusty"},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        dialogs.messages.clear();
        writeBytes(dir.file(f.name), f.bytes);
        open(dir.file(f.name));
        ASSERT_EQ(dialogs.messages,
                  std::vector<std::string>{"Błąd otwarcia pliku!\nNie można otworzyć pliku \"" +
                                           platform::nativePath(dir.file(f.name)) + "\": " + f.why +
                                           "."});
        EXPECT_TRUE(sameProject(collectProject(app), before));
        EXPECT_EQ(app.w.LE_DopNapZgin.text, resultBefore);
        EXPECT_EQ(app.w.PageControl1.itemIndex, PageRurociag);
        // The project in the window is still the one of its own file.
        EXPECT_EQ(app.document.file, "");
    }

    // Not found, and a folder: the system's reason, and the program's own.
    dialogs.messages.clear();
    open(dir.file("brak.krt"));
    open(dir.path().string());
    ASSERT_EQ(dialogs.messages.size(), 2u);
    const std::string missing = "Błąd otwarcia pliku!\nNie można otworzyć pliku \"" +
                                platform::nativePath(dir.file("brak.krt")) + "\": ";
    EXPECT_EQ(dialogs.messages[0].rfind(missing, 0), 0u) << dialogs.messages[0];
    EXPECT_GT(dialogs.messages[0].size(), missing.size() + 1) << "the system's reason";
    EXPECT_EQ(dialogs.messages[1], "Błąd otwarcia pliku!\nNie można otworzyć pliku \"" +
                                       platform::nativePath(dir.path().string()) +
                                       "\": to nie jest zwykły plik.");
    EXPECT_TRUE(sameProject(collectProject(app), before));
}

TEST_F(ProjectMenu, ASaveThatCannotCreateTheFileSaysSo) {
    const std::string path = dir.file("nie/ma/takiego/folderu.krt");
    save(path);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    const std::string start =
        "Błąd zapisu do pliku!\nNie można zapisać pliku \"" + platform::nativePath(path) + "\": ";
    EXPECT_EQ(dialogs.messages[0].rfind(start, 0), 0u) << dialogs.messages[0];
    EXPECT_GT(dialogs.messages[0].size(), start.size() + 1) << "the system's reason";
    // The project has no file yet: the title and the next save name none.
    EXPECT_EQ(app.document.file, "");
}

#ifndef _WIN32
// The disk fills up while the project is written: a file size limit makes the system refuse
// the write past 4 KiB (its signal ignored), as a full disk refuses it. The message names the
// file and gives the system's reason; the old file stays whole.
TEST_F(ProjectMenu, ADiskThatFillsUpWhileSavingIsToldWithTheSystemsReason) {
    const std::string path = dir.file("projekt.krt");
    writeBytes(path, "stary\r\n");
    app.w.RE_Tytul.lines.assign(500, "długi wiersz tytułu");
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    save(path);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(dialogs.messages,
              std::vector<std::string>{"Błąd zapisu do pliku!\nNie można zapisać "
                                       "pliku \"" +
                                       path + "\": plik przekracza dopuszczalny rozmiar."});
    EXPECT_EQ(readBytes(path), "stary\r\n");
    EXPECT_TRUE(app.document.modified || app.document.file.empty());
}
#endif

// Passes the first `budget` bytes through, then fails every write; or fails the flush.
class FailingSink : public ByteSink {
public:
    FailingSink(ByteSink& inner, size_t budget, bool failFlush)
        : inner_(inner), budget_(budget), failFlush_(failFlush) {}
    bool write(std::string_view bytes) override {
        if (bytes.size() > budget_) {
            inner_.write(bytes.substr(0, budget_));
            budget_ = 0;
            return false;
        }
        budget_ -= bytes.size();
        return inner_.write(bytes);
    }
    bool flush() override { return !failFlush_ && inner_.flush(); }

private:
    ByteSink& inner_;
    size_t budget_;
    bool failFlush_;
};

TEST_F(ProjectMenu, AFailedSaveKeepsTheOldFileWhole) {
    const std::string path = dir.file("projekt.krt");
    const std::string oldBytes = "stara zawartość\r\n";
    writeBytes(path, oldBytes);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    app.w.RE_Tytul.lines.assign(500, "długi wiersz tytułu");
    const size_t total = projectText(collectProject(app)).size();

    const struct {
        size_t budget;
        bool failFlush;
    } cases[] = {{0, false},         {1, false},         {100, false},
                 {total / 2, false}, {total - 1, false}, {total, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("after " + std::to_string(c.budget) + " bytes");
        const SaveResult r = saveProjectFile(app, path, [&](ByteSink& file) {
            return std::make_unique<FailingSink>(file, c.budget, c.failFlush);
        });
        EXPECT_EQ(r, SaveResult::WriteFailed);
        EXPECT_EQ(readBytes(path), oldBytes);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"projekt.krt"}); // nothing left over
    }

    EXPECT_EQ(saveProjectFile(app, path), SaveResult::Saved);
    EXPECT_EQ(readBytes(path).size(), total);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"projekt.krt"});
#ifndef _WIN32 // Windows has no such permission bits (its attributes are kept by ReplaceFileW)
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
}

TEST_F(ProjectMenu, TheProgramsFolderIsMadeCurrentAgainWhenThereIsOne) {
    test::TempDir programDir, elsewhere;
    const std::string path = dir.file("p.krt");

    fs::current_path(elsewhere.path());
    save(path, programDir.path().string());
    EXPECT_EQ(fs::current_path(), programDir.path());
    fs::current_path(elsewhere.path());
    open(path, programDir.path().string());
    EXPECT_EQ(fs::current_path(), programDir.path());

    // A read failure restores it too; a file that cannot be opened does not.
    writeBytes(dir.file("zly.krt"), "x\r\n");
    fs::current_path(elsewhere.path());
    open(dir.file("zly.krt"), programDir.path().string());
    EXPECT_EQ(fs::current_path(), programDir.path());
    fs::current_path(elsewhere.path());
    open(dir.file("brak.krt"), programDir.path().string());
    EXPECT_EQ(fs::current_path(), elsewhere.path());

    // Without the program's folder the current one stays.
    save(path);
    open(path);
    EXPECT_EQ(fs::current_path(), elsewhere.path());
}

TEST_F(ProjectMenu, SavingThroughALinkReplacesTheFileItPointsTo) {
#ifdef _WIN32
    GTEST_SKIP() << "symbolic links need an administrator's right on Windows";
#endif
    const std::string real = dir.file("prawdziwy.krt");
    writeBytes(real, "stary\r\n");
    fs::create_symlink(real, dir.file("link.krt"));
    save(dir.file("link.krt"));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(fs::is_symlink(dir.file("link.krt")));
    EXPECT_EQ(readBytes(real), projectText(collectProject(app)));
}

} // namespace
} // namespace kretos
