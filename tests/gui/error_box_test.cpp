// The real error box: only "Przerwij" ends the program.
#include <QAbstractButton>
#include <QMessageBox>
#include <QTabWidget>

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

} // namespace
} // namespace kretos::gui::testing
