// The window with the keyboard alone: Tab through every control of each page in reading order,
// Space and Enter on buttons, Enter in the fields, the menus' access keys and the shortcuts.
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include "analyses/analyses.h"
#include "analysis_windows.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Operates the window by key events alone and checks where the focus goes and which commands run.
// The tests put the focus on a starting control, send keys to the widget that has it and let the
// event loop run before they look at the result. Commands that would open a dialog or a document
// are seen through the fixture's fake dialogs, which record the requests. The menu tests work on
// two levels: some open a menu with its access key and run an item, others compare captions,
// shortcuts and keys with what is expected.
class KeyboardTest : public WindowTest {
protected:
    // Gives an empty name when no widget has the focus, so a lost focus shows up as a failed
    // comparison and not as a null access.
    QString focused() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QString();
    }
    // The names of the controls Tab (or Shift+Tab) reaches from `from`, `count` presses long.
    QStringList tabFrom(const char* from, int count, bool back = false) {
        // The focus is set with the Tab reason, as if the user had arrived by keyboard.
        QWidget* start = window.control(from);
        start->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QStringList reached;
        for (int i = 0; i < count; ++i) {
            // The key goes to whichever widget has the focus at that moment, so the walk follows
            // the window's own order. Shift+Tab reaches Qt as Key_Backtab with the Shift modifier,
            // not as Key_Tab.
            QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::processEvents();
            reached << focused();
        }
        return reached;
    }
};

TEST_F(KeyboardTest, TabReachesEveryControlOfAPageInReadingOrder) {
    // The names are the controls' object names, in the order a user reads the page. A control
    // added to a page, or moved on it, needs its place here too.
    struct Case {
        int page;
        QStringList order; // the first control, then what Tab reaches, back to the first
    };
    const Case cases[] = {
        {1,
         {"LE_Dz", "LE_GrS", "LE_grubPowOchr", "LE_SMYS", "RB_praktyki", "CB_Grunt_DCA",
          "B_Obl_DNZ", "LE_modulE", "LE_WspPoissona", "LE_OporPluczki", "LE_WspTarcia",
          "LE_CobjStali", "LE_CiezarObjWody", "LE_Ciezar_ObjPluczki", "LE_CisnHK",
          "LE_WspObciazenia", "LE_WspBezpiecz", "CB_balast"}},
        {2,
         {"LE_Traj_L", "LE_prostyL5", "LE_prostyL1", "LE_Traj_MinR", "LE_Traj_Hwe", "LE_Traj_Hwy",
          "CB_PolaczH", "LE_Traj_alfa", "LE_Traj_beta", "CB_PolaczK", "LE_WprowOdlegPrzesz",
          "LE_ZaglPrzesz", "B_WprowadzPrzeszk", "B_UsunPrzeszk", "B_NastepnaPrzesz", "TrackBar1"}},
        {3,
         {"B_OblNapr", "LE_TempMont", "LE_TempEkspl", "LE_WysokGrunt", "LE_SlupWody",
          "LE_wodaGrunt", "LE_podcisn", "LE_gestGrunt", "LE_CisnWewnR", "CB_pojazdyObc"}},
        {0, {"RE_Tytul", "RE_Inwestycja", "RE_Inwestor", "RE_Projekt", "RE_Projektant", "RE_Data"}},
    };
    for (const Case& c : cases) {
        showPage(c.page);
        // The start is not among the names returned, so one press fewer than there are controls is
        // enough: page 0 lists six, and five presses from RE_Tytul must give the other five.
        const QStringList forward =
            tabFrom(c.order.first().toUtf8().constData(), int(c.order.size()) - 1);
        EXPECT_EQ(forward, c.order.mid(1)) << c.page;
        // Shift+Tab goes the same way back.
        QStringList backward =
            tabFrom(c.order.last().toUtf8().constData(), int(c.order.size()) - 1, true);
        // The backward walk starts at the last control and collects the names from the last but
        // one down to the first. Reversed, they must equal the list without its last name.
        std::reverse(backward.begin(), backward.end());
        EXPECT_EQ(backward, c.order.mid(0, c.order.size() - 1)) << c.page;
    }
}

TEST_F(KeyboardTest, KeySequencesReachTheirControlsAndRunTheirCommands) {
    // One row names the control that gets the focus, the keys sent to it and the check made
    // afterwards.
    struct Case {
        const char* what;
        const char* start;                  // the control with the focus first
        std::function<void(QWidget*)> keys; // what the user presses there
        std::function<void()> check;
    };
    // Builds the key action of a row. The key and the modifiers are captured by value because the
    // returned function runs later, when the parameters are gone.
    auto press = [](Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        return [key, mods](QWidget* w) { QTest::keyClick(w, key, mods); };
    };
    const Case cases[] = {
        {"Enter in the pipe page's last field goes back to its first", "LE_WspBezpiecz",
         press(Qt::Key_Return), [&] { EXPECT_EQ(focused(), "LE_Dz"); }},
        {"Space on the pipe page's OBLICZ computes the allowable bending", "B_Obl_DNZ",
         press(Qt::Key_Space), [&] { EXPECT_EQ(text("LE_DopNapZgin"), "217,50"); }},
        {"Enter on the pipe page's OBLICZ does the same", "B_Obl_DNZ", press(Qt::Key_Enter),
         [&] { EXPECT_EQ(text("LE_DopNapZgin"), "217,50"); }},
        {"a list is chosen with the arrow keys", "CB_balast", press(Qt::Key_Down),
         [&] {
             // One press of Down moves the list from its first entry to the second, index 1.
             EXPECT_EQ(widget<QComboBox>("CB_balast")->currentIndex(), 1);
             // its change handler ran: the ballast liquid is enabled
             EXPECT_TRUE(widget<QComboBox>("CB_cieczbalast")->isEnabled());
         }},
        {"Ctrl+S asks where to save", "LE_Dz", press(Qt::Key_S, Qt::ControlModifier),
         [&] {
             // The size is asserted before the first request is read. Inside a lambda a failed
             // ASSERT leaves only the lambda, so the loop goes on with the next row.
             ASSERT_EQ(dialogs.saveRequests.size(), 1u);
             EXPECT_EQ(dialogs.saveRequests[0].title, "Zapisz projekt jako ...");
         }},
        {"Ctrl+O asks which project to open", "LE_Dz", press(Qt::Key_O, Qt::ControlModifier),
         [&] {
             ASSERT_EQ(dialogs.openRequests.size(), 1u);
             EXPECT_EQ(dialogs.openRequests[0].title, "Otwórz projekt");
         }},
        {"F1 opens the help", "LE_Dz", press(Qt::Key_F1),
         [&] {
             ASSERT_EQ(dialogs.documents.size(), 1u);
             EXPECT_TRUE(QString::fromStdString(dialogs.documents[0]).endsWith("Pomoc/Pomoc.pdf"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The requests recorded by the previous row are cleared, otherwise the checks for exactly
        // one request would count them too. The window itself is the same for all rows and keeps
        // its field values.
        dialogs = {};
        showPage(1);
        QWidget* start = window.control(c.start);
        // The focus is set after the page is shown, since a control on a hidden page cannot take
        // it.
        start->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        c.keys(start);
        QApplication::processEvents();
        c.check();
        // A popup left open would take the keys meant for the next row.
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
}

// A menu opened with Alt and its access key, then an item picked with its own key; each in a
// window of its own.
struct AccessKeyCase {
    // The check takes the base fixture because the derived one is declared only below; the rows
    // cast it back, which holds as long as only MenuAccessKeyTest runs them.
    const char* what;
    Qt::Key menuKey;
    Qt::Key itemKey;
    std::function<void(KeyboardTest&)> check;
};

// Adds the parameter to the keyboard fixture and hands out its dialogs and window, since the
// checks are lambdas outside the class.
class MenuAccessKeyTest : public KeyboardTest, public ::testing::WithParamInterface<AccessKeyCase> {
public:
    FakeDialogs& fake() { return dialogs; }
    MainWindow& mainWindow() { return window; }
};

TEST_P(MenuAccessKeyTest, OpensTheMenuAndRunsTheItem) {
    const AccessKeyCase& c = GetParam();
    QWidget* field = window.control("LE_Dz");
    field->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Alt with the access key is sent to a field, not to the menu bar, so the window has to find
    // the menu from wherever the focus is.
    QTest::keyClick(field, c.menuKey, Qt::AltModifier);
    ASSERT_EVENTUALLY(QApplication::activePopupWidget() != nullptr);
    // The item's key goes to the open menu itself and without Alt. It is sent only after the wait
    // above, as there is no popup to receive it before.
    QTest::keyClick(QApplication::activePopupWidget(), c.itemKey);
    QApplication::processEvents();
    c.check(*this);
}

// The help menu answers to C because P already opens "Pliki"; its caption "Pomo&c" marks the last
// letter. A new row needs a pair of keys not used here, because the pair also names the test.
INSTANTIATE_TEST_SUITE_P(
    Keys, MenuAccessKeyTest,
    ::testing::Values(
        AccessKeyCase{"Alt+P, Z: Pliki, Zapisz projekt", Qt::Key_P, Qt::Key_Z,
                      [](KeyboardTest& t) {
                          EXPECT_EQ(static_cast<MenuAccessKeyTest&>(t).fake().saveRequests.size(),
                                    1u);
                      }},
        AccessKeyCase{"Alt+C, O: Pomoc, Obsługa programu", Qt::Key_C, Qt::Key_O,
                      [](KeyboardTest& t) {
                          EXPECT_EQ(static_cast<MenuAccessKeyTest&>(t).fake().documents.size(), 1u);
                      }},
        AccessKeyCase{"Alt+R, K: Raport, Konfiguracja raportu", Qt::Key_R, Qt::Key_K,
                      [](KeyboardTest& t) {
                          EXPECT_TRUE(static_cast<MenuAccessKeyTest&>(t)
                                          .mainWindow()
                                          .control("P_SkladRaport")
                                          ->isVisible());
                      }},
        AccessKeyCase{"Alt+A, A: Analizy, Analiza wrażliwości", Qt::Key_A, Qt::Key_A,
                      [](KeyboardTest& t) {
                          EXPECT_NE(
                              static_cast<MenuAccessKeyTest&>(t).mainWindow().sensitivityWindow(),
                              nullptr);
                      }}),
    [](const ::testing::TestParamInfo<AccessKeyCase>& info) {
        // Qt's codes for the letter keys equal the ASCII capitals, so the first row is named "PZ".
        // GoogleTest accepts only letters, digits and underscores here, which rules out the
        // readable text in what.
        return std::string(1, char(info.param.menuKey)) + std::string(1, char(info.param.itemKey));
    });

TEST_F(KeyboardTest, TheStressAnalysisRunsWithoutAMouse) {
    // The pipe page's OBLICZ first, then Tab to the stress page's OBLICZ and Enter.
    window.control("B_Obl_DNZ")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    auto* pages = widget<QTabWidget>("PageControl1");
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    // The arrow key moves the tab bar one tab at a time: from the pipe page, index 1, over the
    // trajectory page to the stress page, index 3.
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    ASSERT_EQ(pages->currentIndex(), 3);
    // Tab from the tab bar must enter the page at its first control, the same one that heads the
    // list for page 3 in the reading-order test.
    QTest::keyClick(pages->tabBar(), Qt::Key_Tab);
    ASSERT_EQ(focused(), "B_OblNapr");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(text("LE_NaprRozcB").isEmpty());
    EXPECT_EQ(text("LE_Naprez_Status"), "Prawidłowo - naprężenia mniejsze od dopuszczalnych!");
    // A refusal or a warning would have been recorded as a message, so an empty list means that
    // the analysis ran without one.
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(KeyboardTest, TheMenusShowTheirAccessKeysAndShortcuts) {
    // The captions are collected in menu bar order, so a menu moved to another place fails as well
    // as one renamed.
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Pliki", "&Raport", "&Analizy", "Pomo&c"}));
    // The captions contain the ampersand that marks the access key, so a changed key fails here
    // too. An empty shortcut is also a demand: the item must have none.
    const struct {
        const char* action;
        const char* caption;
        QKeySequence shortcut;
    } items[] = {
        {"P_Otworz", "&Otwórz projekt", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"P_Zapisz", "&Zapisz projekt", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"P_Zakoncz", "Za&kończ program", {}},
        {"R_GenerujRaport", "&Generuj raport", {}},
        {"R_SkladRap", "&Konfiguracja raportu", {}},
        {"A_AnalizaWrazliwosci", "&Analiza wrażliwości...", {}},
        {"Pom_ObslugaProg", "&Obsługa programu", QKeySequence(Qt::Key_F1)},
        {"Pom_Oprogramie", "O &programie", {}},
    };
    for (const auto& item : items) {
        auto* a = window.findChild<QAction*>(item.action);
        ASSERT_NE(a, nullptr) << item.action;
        EXPECT_EQ(a->text(), QString::fromUtf8(item.caption));
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.action;
    }
}

// "Analizy" holds one entry per row of the windows' registry, each naming an analysis of the
// core's table, and no two entries share an access key (Alt+A then the key opens one window).
TEST_F(KeyboardTest, TheAnalysesMenuHasAnEntryPerWindowWithItsOwnAccessKey) {
    auto* menu = window.findChild<QMenu*>("Analizy");
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto rows = analysisWindows();
    // Equal sizes are required before the loop, which uses one index for both lists; the entries
    // must also follow the order of the registry.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(rows.size()));
    QSet<QChar> keys;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QAction* action = actions[static_cast<qsizetype>(i)];
        // The registry refers to an analysis by its identifier, and a row whose identifier the
        // core's table does not know would be found here.
        EXPECT_NE(findAnalysis(rows[i].analysis), nullptr) << rows[i].objectName;
        EXPECT_EQ(action->objectName(), QString::fromUtf8(rows[i].objectName));
        EXPECT_EQ(action->text(), QString::fromUtf8(rows[i].caption));
        const QString text = action->text();
        const qsizetype amp = text.indexOf('&');
        // Without an ampersand indexOf gives -1 and the next line would take the first letter for
        // an access key, so the test stops here.
        ASSERT_GE(amp, 0) << rows[i].objectName;
        // Access keys ignore case, so the letters are compared in lower case: "&Analiza" gives a
        // and would clash with an entry marked at a small a.
        const QChar key = text[amp + 1].toLower();
        EXPECT_FALSE(keys.contains(key)) << rows[i].objectName;
        keys.insert(key);
    }
}

} // namespace
} // namespace kretos::gui::testing
