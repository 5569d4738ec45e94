// "Analizy" -> "Porównanie wariantów...": the window holds variants from the window and from
// project files, its columns are what the pages show, the list can be renamed, reordered and
// emptied, "Przywróć do okna" loads a variant as "Otwórz projekt" does, the report's check box
// follows the list, and the exports and the set file go through the program's dialogs.
#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>

#include "project/project_writer.h"
#include "variants_window.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class VariantsWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // "OBLICZ" on the pipe page, then on the stress page, clicked as the user does.
        click("B_Obl_DNZ");
        showPage(3);
        click("B_OblNapr");
        ASSERT_TRUE(dialogs.messages.empty());
        auto* menu = window.findChild<QMenu*>("Analizy");
        ASSERT_NE(menu, nullptr);
        QAction* open = menu->findChild<QAction*>("A_PorownanieWariantow");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), "&Porównanie wariantów...");
        open->trigger();
        QApplication::processEvents();
        vw = window.variantsWindow();
        ASSERT_NE(vw, nullptr);
    }
    // A project saved from the initial window with one text changed.
    QString project(const QString& name, Control WindowState::*field, const std::string& text) {
        App other;
        (other.w.*field).text = text;
        const QString path = dir.filePath(name);
        EXPECT_EQ(saveProjectFile(other, path.toStdString()), SaveResult::Saved);
        return path;
    }
    QString cell(const std::string& key, int variant) {
        QTableWidgetItem* item = vw->table()->item(vw->tableRow(key), vw->tableColumn(variant));
        return item ? item->text() : QString();
    }
    QAbstractButton* reportBox() { return widget<QAbstractButton>("CB_PorownanieWariantow"); }

    VariantsWindow* vw = nullptr;
    QTemporaryDir dir;
};

// Without variants the window says how to add them instead of showing an empty table and chart;
// the first variant brings the comparison, the list emptied brings the line back.
TEST_F(VariantsWindowTest, AnEmptyListShowsHowToAddVariants) {
    ASSERT_EQ(vw->list()->count(), 0);
    EXPECT_TRUE(vw->emptyHint()->isVisibleTo(vw));
    EXPECT_TRUE(vw->emptyHint()->text().contains("Dodaj bieżący"));
    EXPECT_FALSE(vw->table()->isVisibleTo(vw));
    vw->addCurrent();
    EXPECT_FALSE(vw->emptyHint()->isVisibleTo(vw));
    EXPECT_TRUE(vw->table()->isVisibleTo(vw));
    // Every row's caption is whole in its tool tip, however narrow its column.
    const QTableWidgetItem* tf = vw->table()->item(vw->tableRow("Tf"), 0);
    ASSERT_NE(tf, nullptr);
    EXPECT_TRUE(tf->toolTip().startsWith(tf->text().trimmed())) << tf->toolTip().toStdString();
    vw->list()->setCurrentRow(0);
    vw->removeSelected();
    EXPECT_TRUE(vw->emptyHint()->isVisibleTo(vw));
}

TEST_F(VariantsWindowTest, ColumnsAreWhatThePagesShow) {
    EXPECT_TRUE(vw->isVisible());
    EXPECT_FALSE(vw->isModal());
    EXPECT_EQ(vw->windowTitle(), "Porównanie wariantów");
    EXPECT_FALSE(reportBox()->isEnabled());
    EXPECT_TRUE(reportBox()->toolTip().contains("co najmniej dwóch wariantów"));

    vw->addCurrent();
    QApplication::processEvents();
    ASSERT_EQ(vw->list()->count(), 1);
    EXPECT_EQ(vw->list()->item(0)->text(), "Wariant 1");
    EXPECT_FALSE(reportBox()->isEnabled());
    vw->addFiles({project("Grubsza ścianka.krt", &WindowState::LE_GrS, "7,1")});
    QApplication::processEvents();
    ASSERT_EQ(vw->list()->count(), 2);
    EXPECT_EQ(vw->list()->item(1)->text(), "Grubsza ścianka");
    EXPECT_TRUE(reportBox()->isEnabled());
    EXPECT_TRUE(reportBox()->toolTip().contains("Porównanie wariantów"));

    // The window's own variant shows exactly the pages' texts.
    const std::pair<const char*, const char*> shown[] = {{"Tf", "LE_SilaCiagn"},
                                                         {"DSC", "LE_DopSilaCiagn"},
                                                         {"L2", "LE_Traj_L2"},
                                                         {"pgwy", "LE_Traj_Rwy"},
                                                         {"przykrycie", "LE_WysokGrunt"},
                                                         {"stan_trajektorii", "LE_Traj_Status"},
                                                         {"stan_naprezen", "LE_Naprez_Status"}};
    for (const auto& [key, field] : shown)
        EXPECT_EQ(cell(key, 0), text(field)) << key;
    EXPECT_EQ(vw->table()->horizontalHeaderItem(2)->text(), "Grubsza ścianka");
    EXPECT_EQ(cell("input:LE_GrS", 1), "7,1");
    // A marked cell carries its rule.
    const auto& rows = vw->comparison().rows;
    const auto dscRow = std::find_if(rows.begin(), rows.end(),
                                     [](const ComparisonRow& r) { return r.key == "DSC"; });
    ASSERT_NE(dscRow, rows.end());
    ASSERT_EQ(dscRow->best, 1);
    QTableWidgetItem* dsc = vw->table()->item(vw->tableRow("DSC"), vw->tableColumn(1));
    EXPECT_TRUE(dsc->font().bold());
    EXPECT_TRUE(dsc->toolTip().contains("największa wartość"));
    // Nothing of the window changed.
    EXPECT_EQ(text("LE_GrS"), "5,6");
}

TEST_F(VariantsWindowTest, ListCanBeRenamedReorderedAndEmptied) {
    vw->addCurrent();
    vw->addFiles({project("B.krt", &WindowState::LE_GrS, "7,1"),
                  project("C.krt", &WindowState::LE_Traj_Hwe, "15,0")});
    vw->renameVariant(0, QStringLiteral("  Podstawowy  "));
    vw->list()->setCurrentRow(2);
    vw->moveSelected(-1);
    QStringList names;
    for (int i = 0; i < vw->list()->count(); ++i)
        names << vw->list()->item(i)->text();
    EXPECT_EQ(names, (QStringList{"Podstawowy", "C", "B"}));
    EXPECT_EQ(vw->table()->horizontalHeaderItem(2)->text(), "C");
    EXPECT_EQ(app.variants.variants[1].name, "C");
    // An empty name keeps the old one.
    vw->renameVariant(1, QStringLiteral("   "));
    EXPECT_EQ(app.variants.variants[1].name, "C");

    vw->list()->setCurrentRow(0);
    vw->removeSelected();
    vw->removeSelected();
    QApplication::processEvents();
    EXPECT_EQ(vw->list()->count(), 1);
    EXPECT_FALSE(reportBox()->isEnabled());
    EXPECT_FALSE(reportBox()->isChecked());
}

TEST_F(VariantsWindowTest, RestoreLoadsTheVariantAsOpeningAProject) {
    vw->addFiles({project("B.krt", &WindowState::LE_GrS, "7,1")});
    vw->list()->setCurrentRow(0);
    vw->restoreSelected();
    QApplication::processEvents();
    EXPECT_EQ(text("LE_GrS"), "7,1");
    EXPECT_EQ(text("LE_DopNapZgin"), "");
    EXPECT_EQ(text("LE_Naprez_Status"), "Wykonaj obliczenia!");
    EXPECT_EQ(app.document.file, dir.filePath("B.krt").toStdString());
    // The variant itself and its project are untouched.
    EXPECT_EQ(vw->list()->count(), 1);
}

TEST_F(VariantsWindowTest, AStoppedVariantShowsTheErrorBoxText) {
    vw->addCurrent();
    vw->addFiles({project("Zły.krt", &WindowState::LE_SMYS, "2x90")});
    EXPECT_EQ(cell("stan_naprezen", 1), "Obliczenia przerwane: \"2x90\" is an invalid float.");
    EXPECT_EQ(cell("Tf", 1), "");
    EXPECT_EQ(cell("Tf", 0), text("LE_SilaCiagn"));
    // An unreadable file is named and the others are added.
    vw->addFiles({dir.filePath("brak.krt"), project("C.krt", &WindowState::LE_GrS, "7,1")});
    EXPECT_EQ(vw->list()->count(), 3);
    ASSERT_FALSE(dialogs.messages.empty());
    const std::string missing = dir.filePath("brak.krt").toStdString();
    EXPECT_TRUE(dialogs.messages.back().starts_with("Błąd otwarcia pliku! " + missing +
                                                    "\nNie można otworzyć pliku \"" + missing))
        << dialogs.messages.back();
}

TEST_F(VariantsWindowTest, ExportsAndTheSetGoThroughTheDialogs) {
    vw->addCurrent();
    vw->addFiles({project("B.krt", &WindowState::LE_GrS, "7,1")});
    const QString csv = dir.filePath("porownanie.csv");
    dialogs.nextFile = csv.toStdString();
    ASSERT_TRUE(vw->exportCsv());
    EXPECT_EQ(dialogs.saveRequests.back().fileName, "porownanie_wariantow.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("\xEF\xBB\xBFGrupa;Wielko"));

    const QString png = dir.filePath("osie.png");
    dialogs.nextFile = png.toStdString();
    ASSERT_TRUE(vw->savePng());
    EXPECT_FALSE(QImage(png).isNull());

    const QString set = dir.filePath("zestaw.kwz");
    dialogs.nextFile = set.toStdString();
    ASSERT_TRUE(vw->saveSet());
    EXPECT_EQ(dialogs.saveRequests.back().defaultExtension, "kwz");
    vw->list()->setCurrentRow(0);
    vw->removeSelected();
    dialogs.nextFile = set.toStdString();
    ASSERT_TRUE(vw->openSet());
    ASSERT_EQ(vw->list()->count(), 2);
    EXPECT_EQ(vw->list()->item(0)->text(), "Wariant 1");
    EXPECT_EQ(cell("input:LE_GrS", 1), "7,1");

    // A folder in the file's place: a message, nothing written.
    dialogs.nextFile = dir.path().toStdString();
    EXPECT_FALSE(vw->exportCsv());
    EXPECT_EQ(dialogs.messages.back(), "Nie można zapisać pliku \"" + dir.path().toStdString() +
                                           "\": to nie jest zwykły plik.");
}

// Variants added one at a time: every value cell of the rebuilt table is its own cell (no
// heading's span of an earlier filling left over it) and shows its variant's value.
TEST_F(VariantsWindowTest, VariantsAddedOneByOneHideNoCell) {
    const char* lengths[] = {"200,0", "300,0", "250,0"};
    for (const char* L : lengths) {
        showPage(2);
        typeInto("LE_Traj_L", L);
        leaveTo("LE_prostyL5");
        vw->addCurrent();
        QApplication::processEvents();
    }
    ASSERT_EQ(vw->list()->count(), 3);
    const QTableWidget* t = vw->table();
    int headings = 0;
    for (int r = 0; r < t->rowCount(); ++r) {
        if (t->columnSpan(r, 0) > 1) { // a group heading across the table
            ++headings;
            EXPECT_EQ(t->columnSpan(r, 0), 4) << r;
            continue;
        }
        for (int c = 0; c < t->columnCount(); ++c) {
            EXPECT_EQ(t->rowSpan(r, c), 1) << r << "," << c;
            EXPECT_EQ(t->columnSpan(r, c), 1) << r << "," << c;
            ASSERT_NE(t->item(r, c), nullptr) << r << "," << c;
        }
    }
    EXPECT_GT(headings, 1);
    for (const char* key : {"Tf", "L", "L5", "mpg", "otwor"}) {
        const int r = vw->tableRow(key);
        ASSERT_GE(r, 0) << key;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(t->columnSpan(r, vw->tableColumn(i)), 1) << key << i;
            EXPECT_FALSE(cell(key, i).isEmpty()) << key << i;
        }
    }
    // The three values of the pull force, as computed one by one.
    EXPECT_NE(cell("Tf", 0), cell("Tf", 1));
    EXPECT_NE(cell("Tf", 1), cell("Tf", 2));
}

// "Przywróć do okna" with unsaved changes asks as "Otwórz projekt" does; afterwards the title and
// "Zapisz projekt" name the variant's file, or none, never the project set aside.
TEST_F(VariantsWindowTest, RestoreAsksAboutUnsavedChangesAndNamesTheVariantsFile) {
    const QString old = dir.filePath("stary.krt");
    dialogs.nextFile = old.toStdString();
    window.findChild<QAction*>("P_Zapisz")->trigger();
    ASSERT_EQ(window.windowTitle(), "stary.krt \xE2\x80\x93 KRETOS");
    QFile oldFile(old);
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    const QByteArray oldBytes = oldFile.readAll();
    oldFile.close();
    vw->addCurrent(); // a variant of the window: in no file
    vw->addFiles({project("B.krt", &WindowState::LE_GrS, "7,1")});
    window.activateWindow();
    ASSERT_EVENTUALLY(window.isActiveWindow());
    showPage(1);
    typeInto("LE_GrS", "6,3");
    leaveTo("LE_Dz");
    ASSERT_EQ(window.windowTitle(), "*stary.krt \xE2\x80\x93 KRETOS");

    // Cancel: nothing changes.
    dialogs.questions.clear();
    dialogs.choices = {Answer::Cancel};
    vw->list()->setCurrentRow(1);
    vw->restoreSelected();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first.rfind("Zapisać zmiany w projekcie?", 0), 0u);
    EXPECT_EQ(text("LE_GrS"), "6,3");
    EXPECT_EQ(window.windowTitle(), "*stary.krt \xE2\x80\x93 KRETOS");

    // No: the variant of B.krt, and B.krt is the project's file.
    dialogs.choices = {Answer::No};
    vw->restoreSelected();
    QApplication::processEvents();
    EXPECT_EQ(text("LE_GrS"), "7,1");
    EXPECT_EQ(window.windowTitle(), "B.krt \xE2\x80\x93 KRETOS");
    QTest::keySequence(&window, QKeySequence::Save); // cancelled
    ASSERT_FALSE(dialogs.saveRequests.empty());
    EXPECT_EQ(dialogs.saveRequests.back().fileName, dir.filePath("B.krt").toStdString());

    // The window's variant: no file, its inputs unsaved; "Zapisz projekt" proposes no name.
    dialogs.questions.clear();
    dialogs.choices = {Answer::No};
    vw->list()->setCurrentRow(0);
    vw->restoreSelected();
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.questions.empty()); // B.krt had nothing unsaved
    EXPECT_EQ(text("LE_GrS"), "5,6");
    EXPECT_EQ(window.windowTitle(), "KRETOS");
    EXPECT_TRUE(app.document.modified);
    QTest::keySequence(&window, QKeySequence::Save);
    EXPECT_EQ(dialogs.saveRequests.back().fileName, "");
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(oldFile.readAll(), oldBytes);
}

} // namespace
} // namespace kretos::gui::testing
