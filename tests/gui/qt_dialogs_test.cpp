// The window with its real message boxes and file dialogs, answered as a user answers them.
#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>

#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Types a path into the file dialog's name field, as a user does.
void typeFileName(QFileDialog* dialog, const QString& path) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(path);
}

void press(QWidget* modal, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    box->button(which)->click();
}

class RealDialogsTest : public WindowTest {
protected:
    void SetUp() override {
        window.setDialogs(nullptr); // Qt's own boxes and dialogs
        WindowTest::SetUp();
    }
    void trigger(const char* name) { window.findChild<QAction*>(name)->trigger(); }
    int page() { return widget<QTabWidget>("PageControl1")->currentIndex(); }
};

TEST_F(RealDialogsTest, ClosingAsksAndNoReturnsToThePipePage) {
    showPage(2);
    QString asked;
    whenModal(&window, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        asked = box->windowTitle() + "|" + box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        press(modal, QMessageBox::No);
    });
    trigger("P_Zakoncz");
    EXPECT_EQ(asked, "KRETOS|Zamknąć program?");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(page(), 1);

    whenModal(&window, [](QWidget* modal) { press(modal, QMessageBox::Yes); });
    trigger("P_Zakoncz");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RealDialogsTest, StressGuardMessageAndThenThePipePage) {
    showPage(3);
    QString shown;
    whenModal(&window, [&](QWidget* modal) {
        shown = qobject_cast<QMessageBox*>(modal)->text();
        press(modal, QMessageBox::Ok);
    });
    click("B_OblNapr");
    QTRY_COMPARE(shown, QStringLiteral("Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\""));
    QTRY_COMPARE(page(), 1);
}

TEST_F(RealDialogsTest, SaveAndOpenThroughTheFileDialogsEndOnTheFirstPage) {
    QTemporaryDir dir;
    const QString name = dir.path() + "/nowy projekt";
    whenModal(&window, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Zapisz projekt jako ...");
        EXPECT_EQ(dialog->nameFilters(), QStringList{"Projekty programu \"KRETOS\" (*.krt)"});
        EXPECT_EQ(dialog->defaultSuffix(), "krt");
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        typeFileName(dialog, name);
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    trigger("P_Zapisz");
    ASSERT_TRUE(QFileInfo::exists(name + ".krt")); // the default extension was added

    typeInto("LE_Dz", "100");
    leaveTo("LE_GrS");
    whenModal(&window, [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Otwórz projekt");
        typeFileName(dialog, name + ".krt");
        static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
    });
    trigger("P_Otworz");
    EXPECT_EQ(text("LE_Dz"), "173,1");
    EXPECT_EQ(page(), 0);
    QApplication::processEvents();
    EXPECT_EQ(page(), 0);
}

} // namespace
} // namespace kretos::gui::testing
