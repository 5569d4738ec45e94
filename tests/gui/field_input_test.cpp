// Typing into the numeric fields and leaving them: the key filter, the Enter chains and what
// counts as leaving a field.
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class FieldInputTest : public WindowTest {};

TEST_F(FieldInputTest, TypedSeparatorBecomesTheLocalesOneAndOnlyOneIsAccepted) {
    typeInto("LE_GrS", "12.5");
    EXPECT_EQ(text("LE_GrS"), "12,5");
    QTest::keyClicks(edit("LE_GrS"), ",.");
    EXPECT_EQ(text("LE_GrS"), "12,5");
    // Leaving keeps it: the pattern "0.0" shows it the same way.
    leaveTo("LE_Dz");
    EXPECT_EQ(text("LE_GrS"), "12,5");
}

TEST_F(FieldInputTest, PointLocaleTurnsACommaIntoAPoint) {
    app.fmt.decimalSeparator = ".";
    typeInto("LE_WspTarcia", "0,25");
    EXPECT_EQ(text("LE_WspTarcia"), "0.25");
}

TEST_F(FieldInputTest, LettersMinusAndPolishCharactersAreDiscarded) {
    typeInto("LE_Dz", "1a2-");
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
    typeInto("LE_gestGrunt", "-19");
    EXPECT_EQ(text("LE_gestGrunt"), "19");
}

TEST_F(FieldInputTest, NavigationBackspaceAndEditingShortcutsKeepWorking) {
    typeInto("LE_Dz", "1234");
    QLineEdit* e = edit("LE_Dz");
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
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e->text(), "2347.25");
    leaveTo("LE_GrS");
    EXPECT_EQ(e->text(), "2347,3");
}

TEST_F(FieldInputTest, EnterFollowsTheFocusChainAndRunsTheExitStep) {
    typeInto("LE_WspBezpiecz", "1.5");
    QTest::keyClick(edit("LE_WspBezpiecz"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_Dz"));
    EXPECT_EQ(text("LE_WspBezpiecz"), "1,50");

    typeInto("LE_Dz", "");
    QTest::keyClick(edit("LE_Dz"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), edit("LE_GrS"));
    EXPECT_EQ(text("LE_Dz"), "168,3"); // an empty field gets its default
}

TEST_F(FieldInputTest, ObstacleFieldsHandTheFocusBackAndForth) {
    showPage(2);
    click("LE_ZaglPrzesz");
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
    QTRY_VERIFY(files->isVisible());
    EXPECT_EQ(text("LE_CisnHK"), "5");
    files->close();
    QTRY_COMPARE(QApplication::focusWidget(), edit("LE_CisnHK"));
    EXPECT_EQ(text("LE_CisnHK"), "5");
    leaveTo("LE_Dz");
    EXPECT_EQ(text("LE_CisnHK"), "5,00");
}

TEST_F(FieldInputTest, LosingTheWindowsActivationIsNoExit) {
    typeInto("LE_CisnHK", "5");
    QWidget other;
    other.resize(200, 100);
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    EXPECT_EQ(text("LE_CisnHK"), "5");
    window.activateWindow();
    QTRY_VERIFY(window.isActiveWindow());
    EXPECT_EQ(text("LE_CisnHK"), "5");
}

} // namespace
} // namespace kretos::gui::testing
