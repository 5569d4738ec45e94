// The project as a document: which events leave unsaved changes, the window's title, and the
// question before the project in the window is set aside (closing, opening another project).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/app.h"
#include "app/events.h"
#include "platform/platform.h"
#include "project/project_document.h"
#include "project/project_menu.h"
#include "project_test_util.h"
#include "stress/stress_analysis.h"

namespace kretos {
namespace {

class UnsavedChanges : public ::testing::Test {
protected:
    kretos::testing::FakeDialogs dialogs;
    App app{&dialogs};
    test::TempDir dir;

    UnsavedChanges() {
        DomyslnaZakladka(app); // the first activation sets the obstacle list up
        markStored(app, "");
    }

    // An event as the window runs it: what the user typed reaches the state, then the handler.
    void event(const std::function<void()>& typed, const std::function<void()>& handler,
               bool byUser = true) {
        if (typed) typed();
        noteUserInput(app);
        if (handler) handler();
        noteEventDone(app, byUser);
    }
    void type(Control& field, const std::string& text) {
        event([&] { field.text = text; }, nullptr);
    }
    std::string saveAs(const std::string& name) {
        const std::string path = dir.file(name);
        dialogs.nextFile = path;
        event(nullptr, [&] { Menu_Zapisz(app); });
        return path;
    }
};

TEST_F(UnsavedChanges, TheTitleNamesTheFileAndMarksChanges) {
    EXPECT_EQ(windowCaption(app), "KRETOS");
    type(app.w.LE_Dz, "219,1");
    EXPECT_TRUE(app.document.modified);
    EXPECT_EQ(windowCaption(app), "KRETOS"); // no file yet

    saveAs("Przejście Wisła.krt");
    EXPECT_FALSE(app.document.modified);
    EXPECT_EQ(windowCaption(app), "Przejście Wisła.krt \xE2\x80\x93 KRETOS");

    type(app.w.LE_Dz, "100,0");
    EXPECT_EQ(windowCaption(app), "*Przejście Wisła.krt \xE2\x80\x93 KRETOS");
    // Typing the saved value back leaves nothing unsaved.
    type(app.w.LE_Dz, "219,1");
    EXPECT_EQ(windowCaption(app), "Przejście Wisła.krt \xE2\x80\x93 KRETOS");
}

TEST_F(UnsavedChanges, EveryStoredInputAndTheObstacleListCount) {
    struct Case {
        const char* what;
        std::function<void(App&)> change;
    };
    const Case cases[] = {
        {"memo", [](App& a) { a.w.RE_Inwestor.lines.push_back("Gmina Wisła"); }},
        {"pipe field", [](App& a) { a.w.LE_SMYS.text = "360,0"; }},
        {"soil list", [](App& a) { a.w.CB_Grunt_DCA.itemIndex = 3; }},
        {"radius rule",
         [](App& a) {
             a.w.RB_praktyki.checked = false;
             a.w.RB_DCA.checked = true;
         }},
        {"up-down", [](App& a) { a.w.UD_Traj_Hwe.setPosition(61); }},
        {"operating field", [](App& a) { a.w.LE_CisnWewnR.text = "40,00"; }},
        {"vehicles", [](App& a) { a.w.CB_pojazdyObc.itemIndex = 2; }},
        {"obstacle", [](App& a) { a.Przeszkody.add(3.0, 50.0); }},
    };
    for (const Case& c : cases) {
        markStored(app, "");
        event(nullptr, [&] { c.change(app); });
        EXPECT_TRUE(app.document.modified) << c.what;
    }
    // What the file does not store is no change: the probe, the obstacle entry fields.
    markStored(app, "");
    event([&] { app.w.LE_WprowOdlegPrzesz.text = "12,0"; },
          [&] { app.w.TrackBar1.setPosition(100); });
    EXPECT_FALSE(app.document.modified);
}

TEST_F(UnsavedChanges, WhatTheWindowFillsInByItselfIsNoChangeButTheUsersTypingIs) {
    // Showing the stress page proposes the cover: the window did it, not the user.
    ASSERT_TRUE(app.w.LE_WysokGrunt.text.empty());
    event(
        nullptr, [&] { TS_AnalizaNaprezenShow(app); }, false);
    ASSERT_FALSE(app.w.LE_WysokGrunt.text.empty());
    EXPECT_FALSE(app.document.modified);

    // Typed text that reaches the state with such an event (the window activated again while
    // a field is being typed in) is the user's.
    event([&] { app.w.LE_TempMont.text = "-5"; }, nullptr, false);
    EXPECT_TRUE(app.document.modified);
    event(nullptr, nullptr, false);
    EXPECT_TRUE(app.document.modified);
}

TEST_F(UnsavedChanges, TheQuestionAndItsAnswers) {
    struct Case {
        const char* what;
        bool changed;
        bool withFile;
        Answer answer;
        std::optional<std::string> saveDialog; // the name given when the save dialog asks
        bool goesOn;
        bool asksName;
        bool savedAfter; // no unsaved changes left
    };
    const std::string fresh = dir.file("nowy.krt");
    const std::string noFolder = dir.file("brak/nowy.krt");
    const Case cases[] = {
        {"no changes", false, true, Answer::Cancel, {}, true, false, true},
        {"Tak, with a file", true, true, Answer::Yes, {}, true, false, true},
        {"Tak, named now", true, false, Answer::Yes, fresh, true, true, true},
        {"Tak, naming cancelled", true, false, Answer::Yes, {}, false, true, false},
        {"Tak, saving failed", true, false, Answer::Yes, noFolder, false, true, false},
        {"Nie", true, true, Answer::No, {}, true, false, false},
        {"Anuluj", true, true, Answer::Cancel, {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs = {};
        const std::string file = dir.file(std::string(c.what) + ".krt");
        app.w.LE_Dz.text = "173,1";
        markStored(app, "");
        if (c.withFile) {
            ASSERT_EQ(saveAs(std::string(c.what) + ".krt"), file);
        }
        if (c.changed) type(app.w.LE_Dz, "323,9");
        dialogs = {};
        dialogs.choice = c.answer;
        dialogs.saveName = c.saveDialog;

        bool goesOn = false;
        event(nullptr, [&] { goesOn = settleUnsavedChanges(app, {}); });
        EXPECT_EQ(goesOn, c.goesOn);
        if (c.changed) {
            ASSERT_EQ(dialogs.questions.size(), 1u);
            EXPECT_EQ(dialogs.questions[0].first,
                      c.withFile ? "Zapisać zmiany w projekcie?\n\n" + platform::nativePath(file)
                                 : "Zapisać zmiany w projekcie?");
            EXPECT_EQ(dialogs.questions[0].second, "KRETOS");
        } else {
            EXPECT_TRUE(dialogs.questions.empty());
        }
        EXPECT_EQ(dialogs.saveRequests.size(), c.asksName ? 1u : 0u);
        EXPECT_EQ(app.document.modified, !c.savedAfter);
        if (c.changed && c.savedAfter) {
            const std::string saved = c.withFile ? file : fresh;
            EXPECT_NE(test::readBytes(saved).find("323,9"), std::string::npos);
            EXPECT_EQ(app.document.file, saved);
        }
        EXPECT_EQ(dialogs.messages.size(), c.saveDialog == noFolder ? 1u : 0u);
    }
}

TEST_F(UnsavedChanges, ClosingFromTheMenuAsksOnlyOneQuestion) {
    dialogs.answerYes = false;
    event(nullptr, [] {});
    EXPECT_FALSE(Menu_Zakoncz(app));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zamknąć program?");

    dialogs = {};
    type(app.w.LE_Dz, "100");
    dialogs.choice = Answer::No;
    EXPECT_TRUE(Menu_Zakoncz(app));
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zapisać zmiany w projekcie?");
    dialogs.choice = Answer::Cancel;
    EXPECT_FALSE(Menu_Zakoncz(app));
}

TEST_F(UnsavedChanges, OpeningAnotherProjectAsksFirst) {
    const std::string other = saveAs("inny.krt");
    type(app.w.LE_Dz, "406,4");
    // Anuluj: no file dialog, the window as it was.
    dialogs = {};
    dialogs.choice = Answer::Cancel;
    dialogs.openName = other;
    event(nullptr, [&] { Menu_Otworz(app); });
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_TRUE(dialogs.openRequests.empty());
    EXPECT_EQ(app.w.LE_Dz.text, "406,4");
    EXPECT_TRUE(app.document.modified);
    // Nie: the project is opened, with nothing unsaved, and then closes without a question.
    dialogs.choice = Answer::No;
    event(nullptr, [&] { Menu_Otworz(app); });
    EXPECT_EQ(app.w.LE_Dz.text, "173,1");
    EXPECT_FALSE(app.document.modified);
    EXPECT_EQ(app.document.file, other);
    dialogs = {};
    event(nullptr, nullptr, false); // the activation the closed dialog gives back
    dialogs.answerYes = true;
    EXPECT_TRUE(Menu_Zakoncz(app));
    EXPECT_EQ(dialogs.questions.size(), 1u); // only "Zamknąć program?"

    // A file that cannot be opened keeps the project's file and its state.
    dialogs = {};
    type(app.w.LE_Dz, "508,0");
    dialogs.openName = dir.file("brak.krt");
    event(nullptr, [&] { Menu_Otworz(app); });
    EXPECT_EQ(app.document.file, other);
    EXPECT_TRUE(app.document.modified);
}

TEST_F(UnsavedChanges, HelpThatCannotBeOpenedIsNamed) {
    Menu_Pomoc_Obsluga(app, "/nie ma/kretos");
    EXPECT_TRUE(dialogs.messages.empty()); // the desktop opened it

    dialogs.documentOpens = false;
    Menu_Pomoc_Obsluga(app, "/nie ma/kretos");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Nie znaleziono pliku pomocy programu:\n" +
                                       platform::nativePath("/nie ma/kretos/Pomoc/Pomoc.pdf"));

    std::filesystem::create_directories(dir.path() / "Pomoc");
    test::writeBytes(dir.file("Pomoc/Pomoc.pdf"), "%PDF-1.4\n");
    const std::string programDir = test::utf8Name(dir.path());
    Menu_Pomoc_Obsluga(app, programDir);
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1], "Nie można otworzyć pliku pomocy programu:\n" +
                                       platform::nativePath(programDir + "/Pomoc/Pomoc.pdf") +
                                       "\n\nSprawdź, czy zainstalowano program do przeglądania "
                                       "plików PDF.");
}

} // namespace
} // namespace kretos
