#pragma once
// The real window, shown and active, with scripted dialogs and error box, driven as a user
// drives it: clicks, keys, focus changes.
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"
#include "error_box.h"
#include "fake_dialogs.h"
#include "main_window.h"

// Waits, handling events, up to five seconds for `condition`; if it never holds, the test fails
// (gtest's failure). QTest's QTRY_ macros report to QTestLib only: under gtest a wait that timed
// out ended the test early as passed.
#define ASSERT_EVENTUALLY(condition)                                                               \
    ASSERT_TRUE(QTest::qWaitFor([&] { return static_cast<bool>(condition); }, 5000)) << #condition
#define ASSERT_EQ_EVENTUALLY(actual, expected)                                                     \
    do {                                                                                           \
        (void)QTest::qWaitFor([&] { return (actual) == (expected); }, 5000);                       \
        ASSERT_EQ(actual, expected);                                                               \
    } while (false)

namespace kretos::gui::testing {

using kretos::testing::FakeDialogs;

// Records every error box and answers OK (or Abort when told to).
class FakeErrorBox : public ErrorBox {
public:
    std::vector<QString> texts;
    bool answerAbort = false;
    bool showError(const QString& text) override {
        texts.push_back(text);
        return answerAbort;
    }
};

// Calls answer with the modal box or dialog as soon as one is shown. The watch ends with its
// owner (the test's window), so a box that never came cannot be answered by a later test.
void whenModal(QObject* owner, std::function<void(QWidget*)> answer);

class WindowTest : public ::testing::Test {
protected:
    // A comma locale for the texts, whatever the machine's settings are.
    WindowTest() : window(app, &dialogs) {
        app.fmt.decimalSeparator = ",";
        app.fmt.thousandsSeparator = "\xC2\xA0";
        window.setErrorBox(&errors);
        window.setAbortAction([this] { ++aborts; });
    }

    void SetUp() override {
        window.resize(1280, 800);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    QLineEdit* edit(const char* name) {
        auto* e = qobject_cast<QLineEdit*>(window.control(name));
        EXPECT_NE(e, nullptr) << name;
        return e;
    }
    QString text(const char* name) { return edit(name)->text(); }
    template <class T> T* widget(const char* name) {
        auto* w = qobject_cast<T*>(window.control(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Clicks a widget in its middle, as the mouse does: the focus moves on click.
    void click(QWidget* w) {
        ASSERT_TRUE(w->isVisible()) << w->objectName().toStdString();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    }
    void click(const char* name) { click(window.control(name)); }
    // Shows a page by clicking its tab.
    void showPage(int index);
    // Puts the focus into a field by clicking it, clears it and types the keys.
    void typeInto(const char* name, const QString& keys) {
        QLineEdit* e = edit(name);
        click(e);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, keys);
    }
    // Leaves the focused field by clicking another field of the same page.
    void leaveTo(const char* name) { click(name); }
    // Another program takes the activation: `other` stands for its window, and the program as
    // a whole becomes inactive, as the window system tells Qt.
    void leaveForAnotherProgram(QWidget& other) {
        other.show();
        other.activateWindow();
        ASSERT_EVENTUALLY(other.isActiveWindow());
        QApplicationStateChangeEvent away(Qt::ApplicationInactive);
        QApplication::sendEvent(qApp, &away);
    }

    App app;
    FakeDialogs dialogs;
    FakeErrorBox errors;
    int aborts = 0;
    MainWindow window;
};

} // namespace kretos::gui::testing
