// Typing into the numeric fields and leaving them: the key filter, the Enter chains and what
// counts as leaving a field.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Drives the window's numeric fields with real key events and compares the text before and after
// the field is left. A typed key goes through a filter that drops or converts characters, while
// setText and a paste bypass it. Leaving the field then runs an exit step that rewrites the text
// in the field's own pattern, so "5" turning into "5,00" shows that the step has run. Enter, Tab
// and a click elsewhere count as leaving; a menu popping up or the window losing its activation
// does not.
class FieldInputTest : public WindowTest {};

TEST_F(FieldInputTest, TypedSeparatorBecomesTheLocalesOneAndOnlyOneIsAccepted) {
    typeInto("LE_GrS", "12.5");
    EXPECT_EQ(text("LE_GrS"), "12,5");
    // The field already holds a comma, so both separators are dropped, whichever way they are
    // typed.
    QTest::keyClicks(edit("LE_GrS"), ",.");
    EXPECT_EQ(text("LE_GrS"), "12,5");
    // Leaving keeps it: the pattern "0.0" shows it the same way.
    leaveTo("LE_Dz");
    EXPECT_EQ(text("LE_GrS"), "12,5");
}

// A typed key replaces the selection, so the filter judges the text that stays beside it.
TEST_F(FieldInputTest, KeysTypedOverASelectionAreJudgedOnTheResultingText) {
    // One row puts a text and a selection into a field, types the keys and gives the text expected
    // before the field is left.
    struct Case {
        int page;
        const char* field;
        const char* before;
        int selStart, selLength; // selLength 0: the cursor at selStart
        const char* keys;
        const char* after;
    };
    // In the row "-5,5" with three characters selected from position 1, only the minus stays
    // outside the selection. The comma typed over it is therefore the only separator, and ",2"
    // gives "-,2". With nothing selected in "0,300" the old comma stays, so the new one is dropped
    // and only the 7 is added.
    const Case cases[] = {
        {1, "LE_WspPoissona", "0,300", 0, 5, ",5", ",5"},     // the whole text
        {1, "LE_GrS", "12,5", 2, 2, ".3", "12,3"},            // over the separator
        {1, "LE_WspPoissona", "0,300", 2, 3, ",7", "0,7"},    // separator stays outside
        {1, "LE_WspPoissona", "0,300", 5, 0, ",7", "0,3007"}, // no selection
        {1, "LE_CisnHK", "70,00", 0, 5, "-2.5", "2,5"},       // no minus outside temperatures
        {3, "LE_TempMont", "20", 0, 2, "-5", "-5"},           // minus over the whole text
        {3, "LE_TempEkspl", "-5,5", 1, 3, ",2", "-,2"},       // separator in a temperature
        {3, "LE_TempEkspl", "-5,5", 0, 1, "-", "-5,5"},       // minus over a minus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string(" ") + c.before + " " + c.keys);
        showPage(c.page);
        QLineEdit* e = edit(c.field);
        // The click comes before the text and the selection are set, because a click moves the
        // cursor and would undo the selection.
        click(e);
        e->setText(QString::fromUtf8(c.before));
        if (c.selLength > 0)
            e->setSelection(c.selStart, c.selLength);
        else
            e->setCursorPosition(c.selStart);
        QTest::keyClicks(e, QString::fromUtf8(c.keys));
        EXPECT_EQ(e->text(), QString::fromUtf8(c.after));
    }
    // Poisson's ratio typed over the whole text keeps its separator.
    showPage(1);
    click("LE_WspPoissona");
    QTest::keyClick(edit("LE_WspPoissona"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit("LE_WspPoissona"), ",5");
    leaveTo("LE_Dz");
    EXPECT_EQ(text("LE_WspPoissona"), "0,500");
    // The loop also leaves fields in passing, for example Poisson's ratio holding ",5" when the
    // next row clicks another field; none of these exits may raise an error.
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(FieldInputTest, PointLocaleTurnsACommaIntoAPoint) {
    // The separator is changed while the window already exists, so the filter has to read it when
    // a key comes and not keep a copy from the start.
    app.fmt.decimalSeparator = ".";
    typeInto("LE_WspTarcia", "0,25");
    EXPECT_EQ(text("LE_WspTarcia"), "0.25");
}

TEST_F(FieldInputTest, LettersMinusAndPolishCharactersAreDiscarded) {
    // The 1 and the 2 pass, the a and the minus do not; after the two Polish letters, the space
    // and the e are dropped as well, the 3 completes "123".
    typeInto("LE_Dz", "1a2-");
    // keyClicks passes its characters through Latin-1, which has no ą or ł, so these two are sent
    // as key events that carry the text themselves.
    QTest::sendKeyEvent(QTest::Click, edit("LE_Dz"), Qt::Key_unknown, QString(QChar(u'ą')),
                        Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, edit("LE_Dz"), Qt::Key_unknown, QString(QChar(u'ł')),
                        Qt::NoModifier);
    QTest::keyClicks(edit("LE_Dz"), " e3");
    EXPECT_EQ(text("LE_Dz"), "123");
}

TEST_F(FieldInputTest, MinusPassesOnlyInTheTemperatureFields) {
    showPage(3);
    typeInto("LE_TempMont", "-5.5");
    EXPECT_EQ(text("LE_TempMont"), "-5,5");
    leaveTo("LE_TempEkspl");
    EXPECT_EQ(text("LE_TempMont"), "-6"); // halves away from zero, pattern "0"
    // The minus is refused by the field, not by the page: this one is on the same page as the
    // temperatures.
    typeInto("LE_gestGrunt", "-19");
    EXPECT_EQ(text("LE_gestGrunt"), "19");
}

TEST_F(FieldInputTest, NavigationBackspaceAndEditingShortcutsKeepWorking) {
    typeInto("LE_Dz", "1234");
    QLineEdit* e = edit("LE_Dz");
    // Home and Delete turn "1234" into "234"; End, Left and Backspace then remove the 3, which
    // leaves "24". The undo below brings back only that last deletion.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_Left);
    QTest::keyClick(e, Qt::Key_Backspace);
    EXPECT_EQ(e->text(), "24");
    QTest::keyClick(e, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "234");
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "234");
    // A pasted text passes no filter; the exit step deals with it.
    QApplication::clipboard()->setText("7.25");
    // End drops the selection left by Ctrl+A; without it the paste would replace "234" instead of
    // following it.
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "2347.25");
    leaveTo("LE_GrS");
    // The exit step reads the pasted point as a separator and rounds 2347.25 to the one decimal of
    // the pattern.
    EXPECT_EQ(e->text(), "2347,3");
}

TEST_F(FieldInputTest, EnterFollowsTheFocusChainAndRunsTheExitStep) {
    typeInto("LE_WspBezpiecz", "1.5");
    QTest::keyClick(edit("LE_WspBezpiecz"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_Dz"));
    EXPECT_EQ(text("LE_WspBezpiecz"), "1,50");

    // The filter has no part in an empty text; it is the exit step, run by Enter, that fills in
    // the default.
    typeInto("LE_Dz", "");
    QTest::keyClick(edit("LE_Dz"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_GrS"));
    EXPECT_EQ(text("LE_Dz"), "168,3"); // an empty field gets its default
}

TEST_F(FieldInputTest, ObstacleFieldsHandTheFocusBackAndForth) {
    showPage(2);
    click("LE_ZaglPrzesz");
    // These two fields form a loop of their own, so a distance and a depth can be typed in turn
    // without the mouse.
    QTest::keyClick(edit("LE_ZaglPrzesz"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_WprowOdlegPrzesz"));
    QTest::keyClick(edit("LE_WprowOdlegPrzesz"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_ZaglPrzesz"));
}

TEST_F(FieldInputTest, TabLeavesTheFieldLikeAnyOtherWay) {
    typeInto("LE_SMYS", "300");
    QTest::keyClick(edit("LE_SMYS"), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), edit("LE_SMYS"));
    EXPECT_EQ(text("LE_SMYS"), "300,0");
}

TEST_F(FieldInputTest, APoppingUpMenuIsNoExit) {
    typeInto("LE_CisnHK", "5");
    QMenu* files = window.menuBar()->findChild<QMenu*>("Pliki");
    ASSERT_NE(files, nullptr);
    files->popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_EVENTUALLY(files->isVisible());
    // The text is still "5" and not "5,00", so the exit step has not run although the menu is
    // open.
    EXPECT_EQ(text("LE_CisnHK"), "5");
    files->close();
    // The focus returns only after the menu has closed and events have been handled, hence the
    // wait. The later move to another field is a real exit and formats the text.
    ASSERT_EQ_EVENTUALLY(QApplication::focusWidget(), edit("LE_CisnHK"));
    EXPECT_EQ(text("LE_CisnHK"), "5");
    leaveTo("LE_Dz");
    EXPECT_EQ(text("LE_CisnHK"), "5,00");
}

TEST_F(FieldInputTest, LosingTheWindowsActivationIsNoExit) {
    typeInto("LE_CisnHK", "5");
    // A second top-level widget plays the other program; activating it takes the activation from
    // the window.
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    ASSERT_EVENTUALLY(other.isActiveWindow());
    EXPECT_EQ(text("LE_CisnHK"), "5");
    window.activateWindow();
    ASSERT_EVENTUALLY(window.isActiveWindow());
    EXPECT_EQ(text("LE_CisnHK"), "5");
}

} // namespace
} // namespace kretos::gui::testing
