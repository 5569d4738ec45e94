// "Analizy" -> "Profil &terenu i przykrycie...": a river crossing with the right bank 3 m above
// the left. The window takes pasted rows and CSV files into its draft, gives the project the
// draft only on "Zastosuj" and only when it reads, names a stretch above ground in red, and
// follows typing in Form1.
#include <cmath>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "project/project_writer.h"
#include "site_window.h"
#include "trajectory/trajectory.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Station and elevation, a bank 3 m higher on the exit side (A is 2 m above F).
const char* kRiverRows = "Odległość od F\tRzędna\n"
                         "10\t100,5\n40\t100\n60\t96\n90\t95\n120\t96,5\n140\t101\n165\t103\n";

class SiteWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        window.runEvent([this] { RysujTraj(app); });
        auto* menu = window.findChild<QMenu*>("Analizy");
        ASSERT_NE(menu, nullptr);
        QAction* open = menu->findChild<QAction*>("A_ProfilTerenu");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), "Profil &terenu i przykrycie...");
        open->trigger();
        QApplication::processEvents();
        sw = window.findChild<SiteWindow*>();
        ASSERT_NE(sw, nullptr);
    }
    QLineEdit* field(const char* name) { return sw->findChild<QLineEdit*>(name); }
    void setCell(QTableWidget* t, int row, int col, const QString& text) {
        if (row >= t->rowCount()) t->setRowCount(row + 1);
        t->setItem(row, col, new QTableWidgetItem(text));
        QApplication::processEvents();
    }
    // The river crossing typed in as a user would: entry elevation, rows, water, a stretch.
    void enterRiver() {
        QTest::keyClicks(field("E_RzednaF"), "100");
        QTest::keyClicks(field("E_Zwierciadlo"), "98,5");
        ASSERT_TRUE(sw->pasteRows(kRiverRows));
        QTableWidget* req = sw->requiredTable();
        setCell(req, 0, 0, "55");
        setCell(req, 0, 1, "150");
        setCell(req, 0, 2, "3,00");
        setCell(req, 0, 3, "koryto rzeki");
        QApplication::processEvents();
    }
    void savePicture(const char* name) {
        // For a look at the window (and the README's picture) when a folder is named.
        const QByteArray dir = qgetenv("KRETOS_SHOTS");
        if (dir.isEmpty()) return;
        sw->resize(1400, 760);
        QApplication::processEvents();
        sw->grab().save(QString::fromUtf8(dir) + "/" + name);
    }

    SiteWindow* sw = nullptr;
    QTemporaryDir dir;
};

TEST_F(SiteWindowTest, TheDraftReachesTheProjectOnlyOnApply) {
    EXPECT_TRUE(sw->isVisible());
    EXPECT_FALSE(sw->isModal());
    EXPECT_EQ(sw->windowTitle(), "Profil terenu i przykrycie");
    enterRiver();
    EXPECT_EQ(sw->surveyTable()->rowCount(), 7);
    EXPECT_TRUE(app.site.empty()); // nothing reaches the project before "Zastosuj"
    // The draft is already drawn and checked.
    ASSERT_TRUE(sw->report().valid);
    ASSERT_EQ(sw->report().requirements.size(), 1u);
    EXPECT_TRUE(sw->report().requirements[0].met);
    EXPECT_TRUE(sw->resultsLabel()->text().contains(" m w 90,00 m — spełnia"))
        << sw->resultsLabel()->text().toStdString();
    EXPECT_GT(sw->picture().ops.size(), 50u);

    click(sw->findChild<QPushButton*>("B_Zastosuj"));
    ASSERT_EQ(app.site.survey.size(), 7u);
    EXPECT_EQ(app.site.entryElevation.value_or(0), 100.0);
    EXPECT_EQ(app.site.waterLevel.value_or(0), 98.5);
    EXPECT_EQ(app.site.survey[6], (SurveyPoint{165, 103}));
    ASSERT_EQ(app.site.required.size(), 1u);
    EXPECT_EQ(app.site.required[0].description, "koryto rzeki");
    EXPECT_TRUE(sw->statusLabel()->text().startsWith("Wymagane przykrycie zachowane"))
        << sw->statusLabel()->text().toStdString();

    // The probe at the river's deepest point: axis, ground and cover.
    sw->setProbe(90);
    // The cover is 5 m less half the outer diameter of "Średnica zewnętrzna rury [mm]:".
    const double cover = 5.0 - app.num(app.w.LE_Dz) / 2000.0;
    EXPECT_EQ(sw->probeLabel()->text(),
              "Sonda: 90,00 m od F;  oś: 90,00 m n.p.m.;  teren: 95,00 m n.p.m.;  przykrycie: " +
                  QString::fromStdString(formatNumber(cover, 3, app.fmt)) + " m");
    savePicture("site-window.png");

    // "Przywróć" after an edit puts the project's data back.
    setCell(sw->surveyTable(), 0, 1, "99");
    EXPECT_EQ(app.site.survey[0].z, 100.5);
    click(sw->findChild<QPushButton*>("B_Przywroc"));
    EXPECT_EQ(sw->surveyTable()->item(0, 1)->text(), "100,5");
}

TEST_F(SiteWindowTest, BadCellsAreSaidInRedAndChangeNothing) {
    enterRiver();
    ASSERT_TRUE(sw->apply());
    const SiteProfile kept = app.site;
    struct Case {
        int row, col;
        const char* text;
        const char* message;
    } cases[] = {
        {2, 1, "abc", "Pomiar terenu, wiersz 3: „abc” nie jest liczbą skończoną."},
        {2, 1, "nan", "wiersz 3: „nan”"},
        {2, 1, "1e999", "wiersz 3: „1e999”"},
        {3, 0, "10", "wiersze 1 i 4 mają tę samą odległość od F (10,00 m)"},
        {2, 1, "1e17", "Pomiar terenu, wiersz 3, rzędna terenu: 1e+17 m leży poza zakresem"},
        {2, 0, "-2e5", "wiersz 3, odległość od F: -200000 m leży poza zakresem"},
    };
    for (const Case& c : cases) {
        const QString before = sw->surveyTable()->item(c.row, c.col)->text();
        setCell(sw->surveyTable(), c.row, c.col, c.text);
        QApplication::processEvents();
        EXPECT_TRUE(sw->statusLabel()->text().contains(QString::fromUtf8(c.message)))
            << sw->statusLabel()->text().toStdString();
        EXPECT_TRUE(sw->statusLabel()->styleSheet().contains("#d00000"));
        dialogs.messages.clear();
        EXPECT_FALSE(sw->apply());
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].find(c.message), std::string::npos) << dialogs.messages[0];
        EXPECT_EQ(app.site, kept);
        setCell(sw->surveyTable(), c.row, c.col, before);
    }
    // An entry elevation, a required stretch entered backwards or with a cover beyond any site:
    // said in red, the project unchanged.
    const struct {
        const char* field;
        QString text;
        const char* message;
    } entries[] = {
        {"E_RzednaF", "1e17", "Rzędna terenu w punkcie F: 1e+17 m leży poza zakresem"},
        {"E_Zwierciadlo", "-5000", "Zwierciadło wody: -5000 m leży poza zakresem"},
    };
    for (const auto& e : entries) {
        const QString before = field(e.field)->text();
        field(e.field)->setText(e.text);
        QApplication::processEvents();
        dialogs.messages.clear();
        EXPECT_FALSE(sw->apply()) << e.field;
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].find(e.message), std::string::npos) << dialogs.messages[0];
        EXPECT_EQ(app.site, kept);
        field(e.field)->setText(before);
    }
    const struct {
        const char *from, *to, *cover, *message;
    } stretches[] = {
        {"290", "145", "9", "Wymagane przykrycie, wiersz 1: początek odcinka musi leżeć przed"},
        {"0", "100", "1e16", "Wymagane przykrycie, wiersz 1: 1e+16 m leży poza zakresem"},
    };
    for (const auto& r : stretches) {
        setCell(sw->requiredTable(), 0, 0, r.from);
        setCell(sw->requiredTable(), 0, 1, r.to);
        setCell(sw->requiredTable(), 0, 2, r.cover);
        EXPECT_TRUE(sw->statusLabel()->text().contains(QString::fromUtf8(r.message)))
            << sw->statusLabel()->text().toStdString();
        EXPECT_TRUE(sw->statusLabel()->styleSheet().contains("#d00000"));
        EXPECT_FALSE(sw->apply());
        EXPECT_EQ(app.site, kept);
    }
    setCell(sw->requiredTable(), 0, 0, "55");
    setCell(sw->requiredTable(), 0, 1, "150");
    setCell(sw->requiredTable(), 0, 2, "3,00");

    // A station beyond A stays in the table, marked, and out of the line.
    setCell(sw->surveyTable(), 7, 0, "230");
    setCell(sw->surveyTable(), 7, 1, "104");
    QApplication::processEvents();
    EXPECT_TRUE(sw->resultsLabel()->text().contains("(wiersze 8) pozostają w tabeli"))
        << sw->resultsLabel()->text().toStdString();
    ASSERT_TRUE(sw->apply());
    EXPECT_EQ(app.site.survey.size(), 8u);
    EXPECT_EQ(sw->report().ground.size(), 9u); // F, seven points, A
}

TEST_F(SiteWindowTest, CsvFilesInBothEncodingsAndBadOnes) {
    struct Case {
        const char* file;
        QByteArray bytes;
        int rows; // -1: refused, the table as it was
    } cases[] = {
        {"cp1250.csv",
         "Odleg\xB3o\x9C\xE6;Rz\xEA"
         "dna\r\n10;100,5\r\n40;100\r\n",
         2},
        {"bom.csv", "\xEF\xBB\xBFOdleg\xC5\x82o\xC5\x9B\xC4\x87;x\n10;100,5\n40;100\n60;96\n", 3},
        {"utf16.csv",
         QByteArray("\xFF\xFE"
                    "1\0;\0"
                    "2\0",
                    8),
         -1},
        {"empty.csv", "", -1},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        const int before = sw->surveyTable()->rowCount();
        dialogs.messages.clear();
        dialogs.nextFile = path.toStdString();
        click(sw->findChild<QPushButton*>("B_WczytajCSV"));
        if (c.rows < 0) {
            EXPECT_EQ(sw->surveyTable()->rowCount(), before) << c.file;
            EXPECT_EQ(dialogs.messages.size(), 1u) << c.file;
        } else {
            EXPECT_EQ(sw->surveyTable()->rowCount(), c.rows) << c.file;
            EXPECT_EQ(sw->surveyTable()->item(0, 1)->text(), "100,5") << c.file;
        }
    }
    // A named pipe in a CSV's place is refused at once, never waited on.
    const QString fifo = dir.filePath("potok.csv");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    dialogs.messages.clear();
    dialogs.nextFile = fifo.toStdString();
    click(sw->findChild<QPushButton*>("B_WczytajCSV"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_TRUE(dialogs.messages[0].starts_with("Błąd otwarcia pliku!")) << dialogs.messages[0];
    EXPECT_TRUE(app.site.empty());
}

TEST_F(SiteWindowTest, ABoreAboveTheGroundIsNamedInRedAndFollowsTyping) {
    ASSERT_TRUE(sw->pasteRows("80;-5\n100;-11\n120;-5\n"));
    QApplication::processEvents();
    ASSERT_EQ(sw->report().aboveGround.size(), 1u);
    EXPECT_TRUE(
        sw->statusLabel()->text().contains("rura biegnie ponad terenem na odcinku 96,38–103,62 m"))
        << sw->statusLabel()->text().toStdString();
    EXPECT_TRUE(sw->statusLabel()->styleSheet().contains("#d00000"));
    // Deeper in Form1 (typed, before the field's exit): the bore goes under the dip.
    showPage(2);
    typeInto("LE_Traj_Hwy", "13");
    QApplication::processEvents();
    EXPECT_TRUE(sw->report().aboveGround.empty());
    EXPECT_FALSE(sw->statusLabel()->styleSheet().contains("#d00000"))
        << sw->statusLabel()->text().toStdString();
}

// A draft not yet applied is an unsaved change of the project: closing the window, ending the
// program and opening another project ask about it, and it never reaches another project.
TEST_F(SiteWindowTest, ADraftIsAskedAboutAndNeverLostOrCarriedOver) {
    enterRiver();
    ASSERT_TRUE(app.site.empty());
    const std::string applyQuestion = "Zastosować zmiany danych terenu w projekcie?";
    const std::string saveQuestion = "Zapisać zmiany w projekcie?";

    // Closing the window (Alt+F4): Cancel keeps the window and its draft.
    dialogs.choices = {Answer::Cancel};
    sw->close();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, applyQuestion);
    EXPECT_TRUE(sw->isVisible());
    EXPECT_EQ(sw->surveyTable()->rowCount(), 7);

    // "Zakończ program": the one question is whether to save the project; Cancel keeps all.
    dialogs.questions.clear();
    dialogs.choices = {Answer::Cancel};
    window.findChild<QAction*>("P_Zakoncz")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, saveQuestion);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(sw->surveyTable()->rowCount(), 7);
    EXPECT_TRUE(app.site.empty());

    // "Otwórz projekt" of a project with its own ground: No lets the draft go; the window
    // shows the new project's data, and "Zastosuj" can only give the project its own.
    App other;
    other.site.survey = {{20, -1}, {100, -2}};
    const QString path = dir.filePath("inny.krt");
    ASSERT_EQ(saveProjectFile(other, path.toStdString()), SaveResult::Saved);
    dialogs.questions.clear();
    dialogs.choices = {Answer::No};
    dialogs.nextFile = path.toStdString();
    window.findChild<QAction*>("P_Otworz")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, saveQuestion);
    EXPECT_EQ(app.site, other.site);
    ASSERT_EQ(sw->surveyTable()->rowCount(), 2);
    EXPECT_EQ(sw->surveyTable()->item(1, 0)->text(), "100");
    EXPECT_EQ(field("E_RzednaF")->text(), "");
    EXPECT_TRUE(sw->apply());
    EXPECT_EQ(app.site, other.site);
    EXPECT_EQ(window.windowTitle(), "inny.krt \xE2\x80\x93 KRETOS");

    // A new draft shows in the title; closing the window with Yes applies it.
    setCell(sw->surveyTable(), 1, 1, "-3");
    EXPECT_EQ(window.windowTitle(), "*inny.krt \xE2\x80\x93 KRETOS");
    dialogs.questions.clear();
    dialogs.choices = {Answer::Yes};
    sw->close();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, applyQuestion);
    ASSERT_EQ(app.site.survey.size(), 2u);
    EXPECT_EQ(app.site.survey[1].z, -3.0);
    EXPECT_EQ(window.windowTitle(), "*inny.krt \xE2\x80\x93 KRETOS");
}

// A draft let go on closing the window is gone, and the project is as it was.
TEST_F(SiteWindowTest, ClosingWithNoLetsTheDraftGo) {
    enterRiver();
    dialogs.choices = {Answer::No};
    sw->close();
    QApplication::processEvents();
    EXPECT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(window.siteWindow(), nullptr);
    EXPECT_TRUE(app.site.empty());
    EXPECT_EQ(app.draft, nullptr);
    // "Zakończ program" asks only its own question now.
    dialogs.questions.clear();
    dialogs.answers = {false};
    window.findChild<QAction*>("P_Zakoncz")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zamknąć program?");
}

// Escape in a cell being edited only ends the edit; in the window it closes it through its draft
// policy: "Anuluj" keeps the window and the draft.
TEST_F(SiteWindowTest, EscapeEndsAnEditThenClosesThroughTheDraftQuestion) {
    enterRiver();
    QTableWidget* req = sw->requiredTable();
    req->setCurrentCell(0, 3);
    req->editItem(req->item(0, 3));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(dialogs.questions.empty());
    ASSERT_NE(window.siteWindow(), nullptr);

    dialogs.choices = {Answer::Cancel};
    QTest::keyClick(req, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zastosować zmiany danych terenu w projekcie?");
    ASSERT_NE(window.siteWindow(), nullptr);
    EXPECT_EQ(sw->requiredTable()->item(0, 3)->text(), "koryto rzeki");
}

// On a 1500 m bore at 1:250 and 10x the picture is drawn at 1:250, not reduced to fit a raster;
// the probe moves over it.
TEST_F(SiteWindowTest, ALongBoreKeepsTheChosenScale) {
    window.activateWindow();
    ASSERT_EVENTUALLY(window.isActiveWindow());
    showPage(2);
    typeInto("LE_Traj_L", "1500");
    leaveTo("LE_prostyL5");
    ASSERT_EQ(text("LE_Traj_L"), "1500,0");
    ASSERT_TRUE(sw->pasteRows("100;0,5\n700;-1\n1400;0\n"));
    sw->findChild<QComboBox*>("CB_SkalaPozioma")->setCurrentIndex(0);
    sw->findChild<QComboBox*>("CB_Przewyzszenie")->setCurrentIndex(3);
    ASSERT_EQ_EVENTUALLY(sw->report().ground.back().x, 1500.0);
    // The scale chosen is drawn once the choice's events are done.
    ASSERT_EVENTUALLY(std::abs(sw->paintedScale() - 250.0) < 1e-6);
    ASSERT_TRUE(sw->report().valid);
    EXPECT_EQ(sw->findChild<QComboBox*>("CB_SkalaPozioma")->currentText(), "1:250");
    EXPECT_NEAR(sw->paintedScale(), 250.0, 1e-6);
    EXPECT_GT(sw->picture().width, 1500 * sw->logicalDpiX() / 0.0254 / 250);
    sw->setProbe(750);
    EXPECT_TRUE(sw->probeLabel()->text().startsWith("Sonda: 750,00 m od F"));
}

} // namespace
} // namespace kretos::gui::testing
