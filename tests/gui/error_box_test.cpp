// The real error box: only "Przerwij" ends the program, and after the box the page stays as
// the user's action left it, so the field that raised the error can be corrected.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTabWidget>
#include <QTimer>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class ErrorBoxTest : public WindowTest {
protected:
    void SetUp() override {
        window.setErrorBox(nullptr); // the real message box
        WindowTest::SetUp();
    }
    int page() { return widget<QTabWidget>("PageControl1")->currentIndex(); }

    // Runs action, which raises an error, and dismisses the error box with dismiss; returns
    // once the box is gone and the window has its activation back.
    void raiseAndDismiss(const std::function<void()>& action,
                         std::function<void(QMessageBox*)> dismiss) {
        bool shown = false;
        whenModal(&window, [&shown, dismiss](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            shown = true;
            dismiss(box);
        });
        action();
        EXPECT_TRUE(QTest::qWaitFor([&shown] { return shown; }));
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }));
        // The window system gives the window its activation back, as a window manager does.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
        QApplication::processEvents();
    }
    // Runs action and answers OK to every error box it brings; returns how many came.
    int answerBoxes(const std::function<void()>& action) {
        int boxes = 0;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&boxes] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->button(QMessageBox::Ok)->click();
            }
        });
        watch.start();
        action();
        QTest::qWait(100);
        watch.stop();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([this] { return window.isActiveWindow(); }));
        return boxes;
    }
    // A text the number reader refuses, put in as a paste puts it (no key filter).
    void makeUnreadable(const char* name) { edit(name)->setText(QStringLiteral("1,2,3")); }
};

struct Dismissal {
    const char* how;
    std::function<void(QMessageBox*)> dismiss;
    bool endsProgram;
};

const Dismissal kDismissals[] = {
    {"Escape", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); }, false},
    {"title bar's close button", [](QMessageBox* b) { b->close(); }, false},
    {"Enter", [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Return); }, false},
    {"OK", [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); }, false},
    {"Przerwij", [](QMessageBox* b) { b->button(QMessageBox::Abort)->click(); }, true},
};

TEST_F(ErrorBoxTest, OnlyAbortEndsTheProgramAnyOtherDismissalMeansOk) {
    click("LE_Dz");
    makeUnreadable("LE_Dz");
    int expectedAborts = 0;
    for (const Dismissal& d : kDismissals) {
        SCOPED_TRACE(d.how);
        raiseAndDismiss(
            [this] {
                click("LE_Dz");
                leaveTo("LE_GrS");
            },
            d.dismiss);
        expectedAborts += d.endsProgram ? 1 : 0;
        EXPECT_EQ(aborts, expectedAborts);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(text("LE_Dz"), "1,2,3"); // what the handler left stays
    }
}

// Rows: how the user came to the error; the page shown after the box is the one the action
// chose, on which the field is corrected.
TEST_F(ErrorBoxTest, ThePageStaysAsTheActionLeftItSoTheFieldCanBeCorrected) {
    const auto ok = [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); };
    const auto escape = [](QMessageBox* b) { QTest::keyClick(b, Qt::Key_Escape); };

    // Leaving an emptied geometry field.
    showPage(2);
    typeInto("LE_Traj_L", "");
    raiseAndDismiss([this] { leaveTo("LE_prostyL5"); }, ok);
    EXPECT_EQ(page(), 2);

    // A click on another tab shows that tab, and a click back on the trajectory tab shows the
    // trajectory page, each though the recomputation fails.
    raiseAndDismiss([this] { showPage(1); }, ok);
    EXPECT_EQ(page(), 1);
    raiseAndDismiss([this] { showPage(2); }, escape);
    EXPECT_EQ(page(), 2);

    // The field can now be corrected; the recomputation runs again.
    // Clicking into the field enters the page, whose recomputation may fail once more; the
    // focus stays in the field, and typing and leaving it ends the errors.
    answerBoxes([this] { click("LE_Traj_L"); });
    ASSERT_EQ(QApplication::focusWidget(), edit("LE_Traj_L"));
    EXPECT_EQ(answerBoxes([this] {
                  QTest::keyClicks(edit("LE_Traj_L"), "200");
                  leaveTo("LE_prostyL5");
              }),
              0);
    EXPECT_EQ(text("LE_Traj_L"), "200,0");
    EXPECT_EQ(text("LE_Traj_L2"), "64,5");
    EXPECT_EQ(text("LE_Traj_Status"), "Trajektoria prawidłowa!");
    EXPECT_EQ(aborts, 0);
}

TEST_F(ErrorBoxTest, AProjectWithAnUnreadableTrajectoryFieldCanBeCorrected) {
    QTemporaryDir dir;
    const std::string path = (dir.path() + "/zly.krt").toStdString();
    makeUnreadable("LE_Traj_Hwe");
    dialogs.nextFile = path;
    window.findChild<QAction*>("P_Zapisz")->trigger();
    edit("LE_Traj_Hwe")->setText(QStringLiteral("12,0"));
    dialogs.nextFile = path;
    window.findChild<QAction*>("P_Otworz")->trigger();
    ASSERT_TRUE(dialogs.messages.empty());
    ASSERT_EQ(text("LE_Traj_Hwe"), "1,2,3");
    EXPECT_EQ(page(), 0);

    raiseAndDismiss([this] { showPage(2); },
                    [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); });
    EXPECT_EQ(page(), 2);
    answerBoxes([this] { click("LE_Traj_Hwe"); });
    ASSERT_EQ(QApplication::focusWidget(), edit("LE_Traj_Hwe"));
    EXPECT_EQ(answerBoxes([this] {
                  QTest::keyClick(edit("LE_Traj_Hwe"), Qt::Key_A, Qt::ControlModifier);
                  QTest::keyClicks(edit("LE_Traj_Hwe"), "12");
                  leaveTo("LE_Traj_L");
              }),
              0);
    EXPECT_EQ(text("LE_Traj_Status"), "Trajektoria prawidłowa!");
    EXPECT_EQ(aborts, 0);
}

// Coming back from another program still selects the pipe page, also after an error box.
TEST_F(ErrorBoxTest, AnotherProgramsActivationStillSelectsThePipePage) {
    showPage(2);
    typeInto("LE_Traj_L", "");
    raiseAndDismiss([this] { leaveTo("LE_prostyL5"); },
                    [](QMessageBox* b) { b->button(QMessageBox::Ok)->click(); });
    ASSERT_EQ(page(), 2);
    QWidget other;
    leaveForAnotherProgram(other);
    window.activateWindow();
    ASSERT_EQ_EVENTUALLY(page(), 1);
}

} // namespace
} // namespace kretos::gui::testing
