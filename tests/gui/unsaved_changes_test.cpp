// Unsaved work in the window: the title, and the question on every way out of the project
// (the close button or Alt+F4, "Zakończ program", "Otwórz projekt"), answered in every way.
#include <QComboBox>
#include <QFile>
#include <QPlainTextEdit>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

const QString kDash = QString::fromUtf8(" \xE2\x80\x93 KRETOS");

class UnsavedChangesTest : public WindowTest {
protected:
    void trigger(const char* name) {
        auto* a = window.findChild<QAction*>(name);
        ASSERT_NE(a, nullptr) << name;
        a->trigger();
    }
    QString saveAs(const QString& name) {
        const QString path = dir.filePath(name);
        dialogs.nextFile = path.toStdString();
        trigger("P_Zapisz");
        return path;
    }
    // A change the user makes: a field typed in and left.
    void change(const char* field, const QString& keys, const char* next) {
        typeInto(field, keys);
        leaveTo(next);
    }
    // The window's close button, or Alt+F4: the window system asks the window to close.
    bool closeWindow() {
        const bool closed = window.close();
        QApplication::processEvents();
        return closed;
    }
    QByteArray bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
};

TEST_F(UnsavedChangesTest, TheTitleShowsTheProjectAndItsChanges) {
    EXPECT_EQ(window.windowTitle(), "KRETOS");
    change("LE_Dz", "219,1", "LE_GrS");
    EXPECT_EQ(window.windowTitle(), "KRETOS"); // nothing saved or opened yet

    saveAs(QStringLiteral("Przejście Wisła.krt"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Przejście Wisła.krt") + kDash);
    change("LE_SMYS", "360", "LE_Dz");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("*Przejście Wisła.krt") + kDash);
    saveAs(QStringLiteral("Przejście Wisła.krt"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Przejście Wisła.krt") + kDash);

    // Typing shows the change at once, before the field is left; typing the saved text back
    // takes it away.
    typeInto("LE_SMYS", "355");
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("*Przejście Wisła.krt") + kDash);
    typeInto("LE_SMYS", "360,0");
    QApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Przejście Wisła.krt") + kDash);

    // A memo, a list and the obstacle list count as changes too.
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"memo",
         [&] {
             showPage(0);
             auto* memo = widget<QPlainTextEdit>("RE_Inwestor");
             click(memo);
             QTest::keyClicks(memo, QStringLiteral(" Gmina"));
             showPage(1);
         }},
        {"list",
         [&] {
             auto* list = widget<QComboBox>("CB_Grunt_DCA");
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Down);
         }},
        {"obstacle",
         [&] {
             showPage(2);
             typeInto("LE_WprowOdlegPrzesz", "50");
             typeInto("LE_ZaglPrzesz", "3");
             click("B_WprowadzPrzeszk");
             showPage(1);
         }},
    };
    for (const Case& c : cases) {
        saveAs(QStringLiteral("Przejście Wisła.krt"));
        ASSERT_FALSE(window.windowTitle().startsWith('*')) << c.what;
        c.change();
        QApplication::processEvents();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("*Przejście Wisła.krt") + kDash) << c.what;
    }
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(UnsavedChangesTest, WithoutChangesTheWindowClosesAtOnce) {
    // Looking at every page changes nothing, though the stress page proposes the cover.
    for (int page : {0, 2, 3, 1})
        showPage(page);
    EXPECT_EQ(window.windowTitle(), "KRETOS");
    EXPECT_TRUE(closeWindow());
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(UnsavedChangesTest, AProjectOpenedAndClosedWithoutChangesNeverAsks) {
    const QString path = saveAs(QStringLiteral("most.krt"));
    change("LE_Dz", "406,4", "LE_GrS");
    dialogs.nextFile = path.toStdString();
    dialogs.choice = Answer::No;
    trigger("P_Otworz");
    ASSERT_EQ(dialogs.questions.size(), 1u); // the changes were let go
    EXPECT_EQ(text("LE_Dz"), "173,1");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("most.krt") + kDash);
    for (int page : {3, 2, 1, 0})
        showPage(page);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("most.krt") + kDash);
    dialogs.questions.clear();
    EXPECT_TRUE(closeWindow());
    EXPECT_TRUE(dialogs.questions.empty());
}

TEST_F(UnsavedChangesTest, ClosingTheWindowWithChangesAsks) {
    struct Case {
        const char* what;
        bool withFile;
        Answer answer;
        std::optional<std::string> saveName; // what the save dialog gives, if it is asked
        bool closes;
        bool saved;
    };
    const Case cases[] = {
        {"Anuluj", true, Answer::Cancel, {}, false, false},
        {"Tak, saved into its file", true, Answer::Yes, {}, true, true},
        {"Tak, the name not given", false, Answer::Yes, {}, false, false},
        {"Tak, named", false, Answer::Yes, "nazwany.krt", true, true},
        {"Nie", true, Answer::No, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        change("LE_Dz", "173,1", "LE_GrS");
        window.runEvent([this] { markStored(app, ""); }); // a new project, never saved
        const QString file = dir.filePath(QString::fromUtf8(c.what) + ".krt");
        if (c.withFile) saveAs(QFileInfo(file).fileName());
        const QString target =
            c.saveName ? dir.filePath(QString::fromStdString(*c.saveName)) : file;
        const QByteArray before = bytes(target);
        change("LE_Dz", "323,9", "LE_GrS");
        dialogs.questions.clear();
        dialogs.saveRequests.clear();
        dialogs.choice = c.answer;
        if (c.saveName) dialogs.nextFile = target.toStdString();

        EXPECT_EQ(closeWindow(), c.closes);
        EXPECT_EQ(window.isVisible(), !c.closes);
        ASSERT_EQ(dialogs.questions.size(), 1u);
        EXPECT_EQ(dialogs.questions[0].first, c.withFile
                                                  ? "Zapisać zmiany w projekcie?\n\n" +
                                                        QDir::toNativeSeparators(file).toStdString()
                                                  : std::string("Zapisać zmiany w projekcie?"));
        EXPECT_EQ(dialogs.questions[0].second, "KRETOS");
        EXPECT_EQ(dialogs.saveRequests.size(), !c.withFile && c.answer == Answer::Yes ? 1u : 0u);
        EXPECT_EQ(bytes(target) != before, c.saved);
        if (c.saved) {
            EXPECT_TRUE(bytes(target).contains("323,9"));
        }
        // What the user typed is still there when the window stays.
        if (!c.closes) {
            EXPECT_EQ(text("LE_Dz"), "323,9");
        }
    }
}

TEST_F(UnsavedChangesTest, ZakonczProgramAsksOneQuestionOnly) {
    change("LE_Dz", "323,9", "LE_GrS");
    dialogs.choice = Answer::Cancel;
    trigger("P_Zakoncz");
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zapisać zmiany w projekcie?");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text("LE_Dz"), "323,9");

    // Nie: the program ends, and closing the window asks nothing more.
    dialogs.questions.clear();
    dialogs.choice = Answer::No;
    trigger("P_Zakoncz");
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(UnsavedChangesTest, OpeningAnotherProjectAsksFirst) {
    const QString other = saveAs(QStringLiteral("inny.krt"));
    change("LE_Dz", "406,4", "LE_GrS");
    dialogs.nextFile = other.toStdString();
    dialogs.choice = Answer::Cancel;
    trigger("P_Otworz");
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.openRequests.size(), 0u); // no file dialog after Anuluj
    EXPECT_EQ(text("LE_Dz"), "406,4");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("*inny.krt") + kDash);

    // Tak: saved first, then the file dialog.
    dialogs.choice = Answer::Yes;
    trigger("P_Otworz");
    EXPECT_EQ(dialogs.questions.size(), 2u);
    EXPECT_EQ(dialogs.openRequests.size(), 1u);
    EXPECT_TRUE(bytes(other).contains("406,4"));
    EXPECT_EQ(text("LE_Dz"), "406,4");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("inny.krt") + kDash);
}

} // namespace
} // namespace kretos::gui::testing
