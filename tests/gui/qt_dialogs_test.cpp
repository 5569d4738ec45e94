// The window with its real message boxes and file dialogs, answered as a user answers them.
#include <QAbstractButton>
#include <QDir>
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

TEST_F(RealDialogsTest, ClosingAsksAndNoKeepsThePage) {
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
    // The box closed is no activation of the program.
    QTest::qWait(20);
    EXPECT_EQ(page(), 2);

    whenModal(&window, [](QWidget* modal) { press(modal, QMessageBox::Yes); });
    trigger("P_Zakoncz");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(RealDialogsTest, StressGuardMessageKeepsThePage) {
    showPage(3);
    QString shown;
    whenModal(&window, [&](QWidget* modal) {
        shown = qobject_cast<QMessageBox*>(modal)->text();
        press(modal, QMessageBox::Ok);
    });
    click("B_OblNapr");
    ASSERT_EQ_EVENTUALLY(shown, QStringLiteral("Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\""));
    QTest::qWait(20);
    EXPECT_EQ(page(), 3);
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
    // The change is let go ("Nie"), then the file is chosen.
    whenModal(&window, [&](QWidget* modal) {
        press(modal, QMessageBox::No);
        whenModal(&window, [&](QWidget* next) {
            auto* dialog = qobject_cast<QFileDialog*>(next);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), "Otwórz projekt");
            typeFileName(dialog, name + ".krt");
            static_cast<QDialog*>(dialog)->accept(); // as the dialog's own button does
        });
    });
    trigger("P_Otworz");
    EXPECT_EQ(text("LE_Dz"), "173,1");
    EXPECT_EQ(page(), 0);
    QApplication::processEvents();
    EXPECT_EQ(page(), 0);
}

TEST_F(RealDialogsTest, TheUnsavedChangesQuestionOffersTakNieAnuluj) {
    typeInto("LE_Dz", "100");
    leaveTo("LE_GrS");
    QStringList buttons;
    QString asked;
    whenModal(&window, [&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        asked = box->windowTitle() + "|" + box->text();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove('&'); // the access keys' marks
        QTest::keyClick(box, Qt::Key_Escape); // Escape is Anuluj
    });
    EXPECT_FALSE(window.close()); // the window's close button
    EXPECT_EQ(asked, "KRETOS|Zapisać zmiany w projekcie?");
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{"Anuluj", "Nie", "Tak"}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(text("LE_Dz"), "100,0");
}

TEST_F(RealDialogsTest, FileDialogsStartInDocumentsThenInTheFolderLastUsed) {
    // A user's home with a Documents folder, and the program's folder current.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
    ASSERT_TRUE(QDir(home.path()).mkpath("Documents/projekty"));
    const QString documents = home.path() + "/Documents";
    QTemporaryDir program;
    const QString before = QDir::currentPath();
    QDir::setCurrent(program.path());
    window.setProgramDir(program.path());

    QStringList started;
    auto chooseIn = [&](const QString& file) {
        whenModal(&window, [&, file](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            started << QFileInfo(dialog->directory().absolutePath()).canonicalFilePath();
            typeFileName(dialog, file);
            static_cast<QDialog*>(dialog)->accept();
        });
    };
    chooseIn(documents + "/projekty/most.krt");
    trigger("P_Zapisz");
    // The save dialog proposes the project's own file where it is; the open dialog starts in
    // the folder last used.
    chooseIn(documents + "/projekty/most.krt");
    trigger("P_Otworz");
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[0], QFileInfo(documents).canonicalFilePath());
    EXPECT_EQ(started[1], QFileInfo(documents + "/projekty").canonicalFilePath());
    // The program's folder is still the current one, for its own files.
    EXPECT_EQ(QFileInfo(QDir::currentPath()).canonicalFilePath(),
              QFileInfo(program.path()).canonicalFilePath());

    QDir::setCurrent(before);
    qputenv("HOME", oldHome);
    if (oldConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}

} // namespace
} // namespace kretos::gui::testing
