// "Analizy" -> "Analiza wrażliwości...": the window opens beside Form1, its cell at the window's
// values is what the trajectory page shows, it follows typing in Form1 and in its ranges, its
// range fields take what the program's fields take, and it writes CSV and PNG safely.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>

#include "sensitivity_window.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Each test starts with the calculations done and the analysis window open. The window pointer is
// borrowed from the main window, so nothing here deletes it; the temporary folder is removed with
// the fixture.
class SensitivityWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // What the user's "OBLICZ" buttons and pages do.
        window.runEvent([this] {
            // The order counts: the stress calculation comes last because it needs the pipe page's
            // results and only shows a message without them.
            B_Obl_DNZClick(app);
            TabRurociagExit(app);
            RysujTraj(app);
            TS_AnalizaNaprezenShow(app);
            B_OblNaprClick(app);
        });
        auto* menu = window.findChild<QMenu*>("Analizy");
        ASSERT_NE(menu, nullptr);
        QAction* open = menu->findChild<QAction*>("A_AnalizaWrazliwosci");
        ASSERT_NE(open, nullptr);
        EXPECT_EQ(open->text(), "&Analiza wrażliwości...");
        open->trigger();
        QApplication::processEvents();
        sw = window.sensitivityWindow();
        // A fatal failure in SetUp keeps the test body from running, so the tests use this pointer
        // without checking it again.
        ASSERT_NE(sw, nullptr);
    }
    QLineEdit* range(const char* name) { return sw->findChild<QLineEdit*>(name); }
    // Types key by key, so the field's own filter and its change signals take part, as they would
    // not with a plain setText. Selecting first makes the new text replace the old one, and the
    // event loop then runs so that the table is up to date on return.
    void setRange(const char* name, const QString& text) {
        QLineEdit* e = range(name);
        e->selectAll();
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }
    // A missing item gives an empty string, so a comparison fails instead of crashing. The table
    // itself must exist: the one with index 1 is null until the second ballast is ticked.
    QString cell(int row, int column, int table = 0) {
        QTableWidgetItem* item = sw->table(table)->item(row, column);
        return item ? item->text() : QString();
    }

    SensitivityWindow* sw = nullptr;
    QTemporaryDir dir;
};

TEST_F(SensitivityWindowTest, OpensNonModalWithTheDefaultRanges) {
    QStringList menus;
    for (QAction* a : window.menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, (QStringList{"&Pliki", "&Raport", "&Analizy", "Pomo&c"}));
    EXPECT_TRUE(sw->isVisible());
    EXPECT_FALSE(sw->isModal());
    EXPECT_EQ(sw->windowTitle(), "Analiza wrażliwości siły instalacyjnej");
    EXPECT_EQ(range("LE_WierszeOd")->text(), "0,10");
    EXPECT_EQ(range("LE_WierszeDo")->text(), "0,50");
    EXPECT_EQ(range("LE_WierszeKrok")->text(), "0,10");
    EXPECT_EQ(range("LE_KolumnyOd")->text(), "10,50");
    EXPECT_EQ(range("LE_KolumnyDo")->text(), "15,00");
    EXPECT_EQ(range("LE_KolumnyKrok")->text(), "1,50");
    ASSERT_NE(sw->table(0), nullptr);
    // From 0,10 to 0,50 by 0,10 gives 5 rows. From 10,50 to 15,00 by 1,50 gives 4 columns: 10,50,
    // 12,00, 13,50 and 15,00.
    EXPECT_EQ(sw->table(0)->rowCount(), 5);
    EXPECT_EQ(sw->table(0)->columnCount(), 4);
    EXPECT_EQ(sw->table(1), nullptr);
    EXPECT_EQ(sw->table(0)->horizontalHeaderItem(1)->text(), "12,00");
    // The main window stays usable: a second opening shows the same window.
    window.openSensitivityWindow();
    EXPECT_EQ(window.sensitivityWindow(), sw);
}

TEST_F(SensitivityWindowTest, TheDesignCellIsTheTrajectoryPagesForce) {
    // Read before the ranges change, so the last checks can show that the analysis left the main
    // window's values alone.
    const QString force = text("LE_SilaCiagn");
    const QString status = text("LE_Naprez_Status");
    // The default columns skip 14,00, the design value. Starting at 12 with a step of 1 makes it
    // the column with index 2.
    setRange("LE_KolumnyOd", "12");
    setRange("LE_KolumnyKrok", "1");
    ASSERT_EQ(sw->table(0)->columnCount(), 4); // 12, 13, 14, 15
    const QString design = cell(2, 2);         // friction 0,30, 14,00 kN/m3
    EXPECT_TRUE(design.startsWith(force + " kN\n")) << design.toStdString();
    // This role carries the mark of the design point. The cell one row up, in the same column,
    // must not have it.
    EXPECT_TRUE(sw->table(0)->item(2, 2)->data(Qt::UserRole + 1).toBool());
    EXPECT_FALSE(sw->table(0)->item(1, 2)->data(Qt::UserRole + 1).toBool());
    EXPECT_TRUE(sw->table(0)->item(2, 2)->toolTip().contains(status));
    // Nothing of the window changed.
    EXPECT_EQ(text("LE_SilaCiagn"), force);
    // The force is checked twice, in the field on screen and in the program's own copy of its
    // text.
    EXPECT_EQ(app.w.LE_SilaCiagn.text, force.toStdString());
}

TEST_F(SensitivityWindowTest, FollowsTypingInTheWindowAndInTheRanges) {
    const double before = sw->result().design.Tf;
    // Typed, not yet left: the analysis already uses it.
    showPage(1);
    typeInto("LE_WspTarcia", "0,5");
    // Once the main window's notice (designChanged) has come.
    ASSERT_EVENTUALLY(sw->result().design.Tf > before);
    // Friction 0,5 is now the fifth row, 0,10 + 4 × 0,10, so its index is 4.
    EXPECT_EQ(sw->result().currentRowIndex, 4);
    EXPECT_TRUE(sw->statusLabel()->text().startsWith("Punkt projektowy"));

    setRange("LE_WierszeKrok", "0,05");
    // From 0,10 to 0,50 by 0,05 makes 9 values. The next step, 0,01, would make 41, which is above
    // the limit of 25 and brings the message instead.
    EXPECT_EQ(sw->table(0)->rowCount(), 9);
    setRange("LE_WierszeKrok", "0,01");
    EXPECT_EQ(sw->statusLabel()->text().toStdString(),
              "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\" ma więcej niż 25 wartości.");
    // A valid step after the refused one must bring the table back, so an error does not stick.
    setRange("LE_WierszeKrok", "0,1");
    EXPECT_EQ(sw->table(0)->rowCount(), 5);

    sw->findChild<QCheckBox*>("CB_DrugiBalast")->setChecked(true);
    QApplication::processEvents();
    ASSERT_NE(sw->table(1), nullptr);
    EXPECT_EQ(sw->table(1)->rowCount(), 5);
    // The same friction and mud weight with the other ballast must give another text, or the
    // second table would merely repeat the first.
    EXPECT_NE(cell(0, 0, 1), cell(0, 0, 0));
    // The ranges last while the program runs.
    EXPECT_TRUE(app.sensitivity.otherBallast);
    EXPECT_DOUBLE_EQ(app.sensitivity.rows.step, 0.1);
}

TEST_F(SensitivityWindowTest, RangeFieldsTakeWhatTheProgramsFieldsTake) {
    QLineEdit* e = range("LE_WierszeDo");
    e->selectAll();
    // Traced key by key: the minus and the letter are dropped, the first dot becomes a comma, the
    // second dot is dropped because a separator is already there, and 0,75 remains.
    QTest::keyClicks(e, "-0a.7.5");
    EXPECT_EQ(e->text(), "0,75");
}

TEST_F(SensitivityWindowTest, AnEmptyOrLoneSeparatorRangeFieldIsNamedByItsParameter) {
    // An empty field and a lone separator have different messages. The first names the field
    // within the range, the second quotes the text as entered, so a dot is reported as a dot and
    // not as a comma.
    const struct {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"LE_WierszeOd", "",
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\": pole \"od\" jest puste."},
        {"LE_KolumnyKrok", "",
         "Zakres parametru \"Ciężar objętościowy płuczki [kN/m3]\": pole \"krok\" jest puste."},
        {"LE_WierszeDo", ",",
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\": \",\" nie jest liczbą."},
        {"LE_KolumnyOd", ".",
         "Zakres parametru \"Ciężar objętościowy płuczki [kN/m3]\": \".\" nie jest liczbą."},
    };
    for (const auto& c : cases) {
        QLineEdit* e = range(c.field);
        const QString before = e->text();
        e->setText(QString::fromUtf8(c.text)); // as pasted: no key filter
        QApplication::processEvents();
        EXPECT_EQ(sw->statusLabel()->text().toStdString(), c.message) << c.field;
        // Putting the old text back gives the next case a valid start, and the status returning to
        // the design point shows that the error clears.
        e->setText(before);
        QApplication::processEvents();
        EXPECT_TRUE(sw->statusLabel()->text().startsWith("Punkt projektowy")) << c.field;
    }
}

TEST_F(SensitivityWindowTest, WritesCsvAndPngThroughTheSafePath) {
    const QString csv = dir.filePath("tabela.csv");
    dialogs.nextFile = csv.toStdString();
    ASSERT_TRUE(sw->exportCsv());
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The file starts with the UTF-8 byte order mark, then the header with semicolons between its
    // fields. The last hex escape ends where it does only because W is no hex digit; a letter from
    // A to F there would be read as part of it.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFWspółczynnik tarcia rura-grunt [-];"));
    // One header line and one line for each of the 5 × 4 cells make 21 line ends.
    EXPECT_EQ(bytes.count("\r\n"), 1 + 5 * 4);
    ASSERT_EQ(dialogs.saveRequests.size(), 1u);
    EXPECT_EQ(dialogs.saveRequests[0].defaultExtension, "csv");
    EXPECT_TRUE(dialogs.saveRequests[0].overwritePrompt);

    const QString png = dir.filePath("wykres.png");
    dialogs.nextFile = png.toStdString();
    ASSERT_TRUE(sw->savePng());
    QImage image(png);
    EXPECT_FALSE(image.isNull());
    // The 800-pixel chart at scale 2 with a margin of 16 on either side.
    EXPECT_EQ(image.width(), 1664);
    // The margin is white all round: the title and the legend keep off the edge.
    const auto whiteBand = [&image](int x0, int y0, int x1, int y1) {
        // The right and lower bounds are excluded, so the image's width and height can be passed
        // as they are.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
        return true;
    };
    // The margin of 16 is 32 pixels at scale 2. A band of 24 stays inside it with 8 to spare, so
    // smoothed edges of the drawing do not matter.
    EXPECT_TRUE(whiteBand(0, 0, image.width(), 24));
    EXPECT_TRUE(whiteBand(0, image.height() - 24, image.width(), image.height()));
    EXPECT_TRUE(whiteBand(0, 0, 24, image.height()));
    EXPECT_TRUE(whiteBand(image.width() - 24, 0, image.width(), image.height()));

    // A folder is never written over, nor a read-only file; the user hears why.
    dialogs.nextFile = dir.path().toStdString();
    // The path is the temporary folder itself, which exists but is no file to write to.
    EXPECT_FALSE(sw->exportCsv());
    ASSERT_FALSE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.messages.back(), "Nie można zapisać pliku \"" +
                                           QDir::toNativeSeparators(dir.path()).toStdString() +
                                           "\": to nie jest zwykły plik.");
    ASSERT_TRUE(QFile::setPermissions(png, QFileDevice::ReadOwner));
    // The picture's bytes are taken before the refused save, so the comparison below can show that
    // not one of them changed.
    const QByteArray chart = [&] {
        QFile f(png);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    dialogs.nextFile = png.toStdString();
    EXPECT_FALSE(sw->savePng());
    EXPECT_EQ(dialogs.messages.back(), "Nie można zapisać pliku \"" +
                                           QDir::toNativeSeparators(png).toStdString() +
                                           "\": plik jest tylko do odczytu.");
    QFile kept(png);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), chart);
    // Cancelled: nothing written, nothing said.
    const size_t said = dialogs.messages.size();
    EXPECT_FALSE(sw->savePng());
    EXPECT_EQ(dialogs.messages.size(), said);
}

TEST_F(SensitivityWindowTest, RowsOfBothTablesHaveOneHeight) {
    sw->findChild<QCheckBox*>("CB_DrugiBalast")->setChecked(true);
    QApplication::processEvents();
    ASSERT_NE(sw->table(1), nullptr);
    // The first row serves as the measure for both tables. Were each row sized by its own content,
    // the one with the bold design cell could stand out and the tables would no longer line up.
    const int height = sw->table(0)->rowHeight(0);
    // Three lines of a cell, the design point's bold one included.
    EXPECT_GE(height, 3 * QFontMetrics(sw->table(0)->font()).lineSpacing());
    for (int t = 0; t < 2; ++t)
        for (int r = 0; r < sw->table(t)->rowCount(); ++r)
            EXPECT_EQ(sw->table(t)->rowHeight(r), height) << "table " << t << " row " << r;
}

// Top-level windows take no font from their parent: the analysis window and a message box get
// the main window's font through the application's.
TEST_F(SensitivityWindowTest, OwnWindowsUseTheMainWindowsFont) {
    const QFont main = window.font();
    EXPECT_EQ(QApplication::font().family(), main.family());
    EXPECT_EQ(QApplication::font().pixelSize(), main.pixelSize());
    EXPECT_EQ(sw->font().family(), main.family());
    EXPECT_EQ(sw->table(0)->font().pixelSize(), main.pixelSize());
    // The box has no parent and is never shown, so the font it has right after construction can
    // come only from the application.
    QMessageBox box(QMessageBox::Question, "KRETOS", "Zamknąć program?");
    EXPECT_EQ(box.font().family(), main.family());
    EXPECT_EQ(box.font().pixelSize(), main.pixelSize());
}

} // namespace
} // namespace kretos::gui::testing
