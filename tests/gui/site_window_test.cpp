// "Analizy" -> "Profil &terenu i przykrycie...": a river crossing with the right bank 3 m above
// the left. The window takes pasted rows and CSV files into its draft, gives the project the
// draft only on "Zastosuj" and only when it reads, names a stretch above ground in red, and
// follows typing in Form1.
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <sys/stat.h>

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

} // namespace
} // namespace kretos::gui::testing
