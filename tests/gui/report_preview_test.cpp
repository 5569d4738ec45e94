// The report preview driven as a user drives it, over a small document of its own: pages,
// zoom, keys, printing to a PDF printer, the export with its file dialog and its failure.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "report_preview.h"
#include "window_fixture.h"

namespace kretos::gui {
namespace {

using testing::FakeDialogs;

// Three A4 pages, each with its number in big letters.
class NumberedPages : public PagedDocument {
public:
    explicit NumberedPages(int count) : count_(count) {}
    int pageCount() const override { return count_; }
    QSizeF pageSizeMm() const override { return {210, 297}; }
    // Draws in fixed units of 794 by 1123 and scales them to the target, so one routine fills a
    // screen preview, a printer page and a PDF page alike. The save and restore pair matters
    // because writePdf reuses one painter for all pages: without it each page would be shifted and
    // scaled on top of the one before.
    void paintPage(QPainter& p, int page, const QRectF& target) const override {
        p.save();
        p.translate(target.topLeft());
        // 210 mm at 96 dpi is 793.7 units and 297 mm is 1122.5, rounded to 794 and 1123. The frame
        // below therefore leaves 80 units at the left and right (80 + 634 + 80) and 40 at the top
        // and bottom.
        p.scale(target.width() / 794.0, target.height() / 1123.0); // 96-dpi A4
        p.drawRect(QRectF(80, 40, 634, 1043));
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(40);
        p.setFont(f);
        // The page index counts from 0 and the printed number from 1. The tests count this phrase
        // in extracted text to learn how many pages came out, so it must stand exactly once on a
        // page.
        p.drawText(QRectF(80, 400, 634, 100), Qt::AlignCenter,
                   QStringLiteral("Strona numer %1").arg(page + 1));
        p.restore();
        ++painted;
    }
    QString writePdf(const QString& path,
                     const std::function<bool(int, int)>& progress) const override {
        // QSaveFile collects the output apart from the target and puts it in place only at commit,
        // so every early return below leaves a file already at that path as it was.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return QStringLiteral("brak dostępu do pliku");
        {
            // The inner block ends the painter and then the writer before commit is reached. The
            // PDF's closing data is written at that point; committing earlier would store an
            // incomplete file.
            QPdfWriter pdf(&file);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            // With no margins the writer's width and height cover the whole sheet, so the area
            // handed to paintPage is the full page.
            pdf.setPageMargins({0, 0, 0, 0});
            QPainter p(&pdf);
            const QRectF area(0, 0, pdf.width(), pdf.height());
            for (int i = 0; i < count_; ++i) {
                // The writer starts with a page already open, so a new one is asked for only from
                // the second on; otherwise the PDF would begin with a blank sheet.
                if (i) pdf.newPage();
                paintPage(p, i, area);
                // Progress is told after each page, as (1, 3), (2, 3), (3, 3) for three pages. An
                // answer of false returns a text before commit, so no file appears.
                if (progress && !progress(i + 1, count_)) return QStringLiteral("przerwano");
            }
        }
        // An empty string means success; any other text is the reason for the failure.
        return file.commit() ? QString() : file.errorString();
    }
    // Mutable because paintPage is const. Painting for the PDF counts here too, so a test can only
    // ask whether anything was painted, not how often the screen was.
    mutable int painted = 0;

private:
    int count_;
};

// Needs the pdftotext tool on the path. The last argument sends the text to standard output; if
// the tool cannot start, the result is empty and the page counts in the tests fail.
QString pdfText(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ReportPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        preview = new ReportPreview(document, &dialogs, dir.filePath(QStringLiteral("Most.pdf")));
        // The fixture owns the preview: TearDown deletes it and the Escape test still asks it for
        // its visibility after closing, so closing must not delete it.
        preview->setAttribute(Qt::WA_DeleteOnClose, false);
        preview->show();
        preview->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(preview));
    }
    // Runs before the members are destroyed, so the preview goes while the dialogs it points to
    // still exist. It also runs when SetUp stops early, where deleting a null pointer does no
    // harm.
    void TearDown() override { delete preview; }
    QAction* action(const char* name) { return preview->findChild<QAction*>(name); }

    QTemporaryDir dir;
    std::shared_ptr<NumberedPages> document = std::make_shared<NumberedPages>(3);
    FakeDialogs dialogs;
    ReportPreview* preview = nullptr;
};

TEST_F(ReportPreviewTest, OpensOnTheFirstPageAtFullSizeWithOnlyItsTools) {
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Podgląd raportu"));
    EXPECT_EQ(preview->pageCount(), 3);
    EXPECT_EQ(preview->view()->pageCount(), 3);
    EXPECT_EQ(preview->currentPage(), 1);
    EXPECT_EQ(preview->zoomPercent(), 100);
    EXPECT_EQ(preview->findChild<QComboBox*>("Powiekszenie")->currentText(), "100%");
    EXPECT_GT(document->painted, 0);

    QStringList tools;
    // Separators, unnamed actions and hidden ones are passed over. The rest is compared in toolbar
    // order, so a tool that is added, dropped or moved fails the test.
    for (QAction* a : preview->findChild<QToolBar*>()->actions())
        if (!a->isSeparator() && !a->objectName().isEmpty() && a->isVisible())
            tools << a->objectName();
    const QStringList expected = {"Drukuj",         "UstawieniaStrony", "Pomniejsz",
                                  "Powieksz",       "DopasujSzerokosc", "CalaStrona",
                                  "PierwszaStrona", "PoprzedniaStrona", "NastepnaStrona",
                                  "OstatniaStrona", "EksportPDF"};
    EXPECT_EQ(tools, expected);
    // Every tool speaks Polish.
    EXPECT_EQ(action("Drukuj")->text(), "Drukuj");
    EXPECT_EQ(action("EksportPDF")->text(), "Eksport do PDF");
    EXPECT_EQ(action("UstawieniaStrony")->text(), "Ustawienia strony");
    EXPECT_EQ(preview->findChild<QLineEdit*>("NumerStrony")->text(), "1");
    EXPECT_FALSE(action("PoprzedniaStrona")->isEnabled());
    EXPECT_TRUE(action("NastepnaStrona")->isEnabled());
}

TEST_F(ReportPreviewTest, KeysAndToolsMoveThroughThePages) {
    struct Step {
        QKeyCombination key;
        int page;
    };
    // The third Page Down expects page 3 again: moving past the end stays on the last page.
    const Step steps[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3},
                          {Qt::Key_PageUp, 2},   {Qt::Key_Home, 1},     {Qt::Key_End, 3}};
    for (const Step& s : steps) {
        QTest::keyClick(preview->view(), s.key.key(), s.key.keyboardModifiers());
        EXPECT_EQ(preview->currentPage(), s.page) << QKeySequence(s.key).toString().toStdString();
    }
    action("PierwszaStrona")->trigger();
    EXPECT_EQ(preview->currentPage(), 1);
    auto* pageEdit = preview->findChild<QLineEdit*>("NumerStrony");
    pageEdit->setText(QStringLiteral("2"));
    // Setting the text in code does not emit this signal, so the test emits it in place of Enter
    // or of leaving the field.
    emit pageEdit->editingFinished();
    EXPECT_EQ(preview->currentPage(), 2);
    EXPECT_EQ(preview->findChild<QLabel*>("LiczbaStron")->text().trimmed(), "z 3");
}

TEST_F(ReportPreviewTest, ZoomStepsTheBoxAndCtrlWheel) {
    action("Powieksz")->trigger();
    EXPECT_EQ(preview->zoomPercent(), 125);
    action("Pomniejsz")->trigger();
    // Two steps down from 125 pass through 100 and end at 75.
    action("Pomniejsz")->trigger();
    EXPECT_EQ(preview->zoomPercent(), 75);
    auto* box = preview->findChild<QComboBox*>("Powiekszenie");
    box->setEditText(QStringLiteral("150 %"));
    emit box->lineEdit()->editingFinished();
    EXPECT_EQ(preview->zoomPercent(), 150);
    // Text that is no number leaves the zoom at the last good value, 150.
    box->setEditText(QStringLiteral("abc"));
    emit box->lineEdit()->editingFinished();
    EXPECT_EQ(preview->zoomPercent(), 150);

    // A scroll area receives its wheel events on the viewport, so the event is sent there. A delta
    // of 120 is one notch of an ordinary wheel, here taking 150 to 200.
    QWidget* viewport = preview->view()->findChild<QGraphicsView*>()->viewport();
    const QPointF at = viewport->rect().center();
    QWheelEvent up(at, viewport->mapToGlobal(at), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &up);
    EXPECT_EQ(preview->zoomPercent(), 200);
    // The wheel alone scrolls and keeps the zoom.
    QWheelEvent plain(at, viewport->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &plain);
    EXPECT_EQ(preview->zoomPercent(), 200);

    action("CalaStrona")->trigger();
    // The fitted zoom depends on the window's size, so only an upper bound is checked.
    EXPECT_LT(preview->zoomPercent(), 200);
}

TEST_F(ReportPreviewTest, PageSetUpWithoutAPrinterSaysWhy) {
    // QPrinter falls back to PDF output when the system has no printer, so the native format tells
    // that one exists. A system dialog would then wait for an answer no one gives.
    if (preview->printer().outputFormat() == QPrinter::NativeFormat)
        GTEST_SKIP() << "this machine has a printer: the system's page set-up dialog would open";
    action("UstawieniaStrony")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].find("Nie znaleziono drukarki systemowej"), std::string::npos);
    EXPECT_EQ(preview->pageCount(), 3);
}

TEST_F(ReportPreviewTest, PrintingWithoutAPrinterSaysSo) {
    if (preview->printer().outputFormat() == QPrinter::NativeFormat)
        GTEST_SKIP() << "this machine has a printer: the system's print dialog would open";
    action("Drukuj")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Brak zainstalowanej drukarki.");
}

TEST_F(ReportPreviewTest, APrinterThatWillNotStartSaysSo) {
    // The print dialog's answer leads to a file that cannot be written.
    preview->setPrintDialog([](QPrinter& printer) {
        // The function stands in for the print dialog, and returning true means it was accepted.
        // This lets the test run with or without a printer.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nie/ma/takiego/folderu/wydruk.pdf"));
        return true;
    });
    action("Drukuj")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the message and leaves its ending open.
    EXPECT_EQ(dialogs.messages[0].rfind("Nie można rozpocząć drukowania", 0), 0u);
}

TEST_F(ReportPreviewTest, EscapeClosesThePreview) {
    QTest::keyClick(preview->view(), Qt::Key_Escape);
    EXPECT_FALSE(preview->isVisible());
}

TEST_F(ReportPreviewTest, PrintsTheChosenPagesOnThePrinter) {
    struct Case {
        int from, to, pages;
    };
    // From 0 means no range, so all 3 pages are printed; 2 to 3 gives 2 pages; 3 to 9 gives 1,
    // because the document ends at page 3.
    for (const Case c : {Case{0, 0, 3}, Case{2, 3, 2}, Case{3, 9, 1}}) {
        const QString out = dir.filePath(QStringLiteral("druk%1%2.pdf").arg(c.from).arg(c.to));
        preview->setPrintDialog([&](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(out);
            if (c.from) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(c.from, c.to);
            }
            return true;
        });
        action("Drukuj")->trigger();
        const QString text = pdfText(out);
        EXPECT_EQ(text.count(QStringLiteral("Strona numer")), c.pages) << c.from << "-" << c.to;
        if (c.from) {
            EXPECT_TRUE(text.contains(QStringLiteral("Strona numer %1").arg(c.from)));
        }
    }
    // Cancelling the print dialog prints nothing.
    const QString none = dir.filePath(QStringLiteral("nic.pdf"));
    preview->setPrintDialog([&](QPrinter& printer) {
        // The name is set before the refusal, so a print that went ahead regardless would have a
        // file to leave behind.
        printer.setOutputFileName(none);
        return false;
    });
    action("Drukuj")->trigger();
    EXPECT_FALSE(QFile::exists(none));
}

TEST_F(ReportPreviewTest, ExportAsksForTheFileAndNeverOverwritesSilently) {
    // The same path SetUp gave the preview as its suggestion, which is why the request is expected
    // to propose it.
    const QString path = dir.filePath(QStringLiteral("Most.pdf"));
    dialogs.nextFile = path.toStdString();
    action("EksportPDF")->trigger();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    // Refers into a list that the next export adds to, so it is read only before that export.
    const FileDialogRequest& r = dialogs.fileRequests[0];
    EXPECT_EQ(r.title, "Eksport do PDF");
    EXPECT_EQ(r.fileName, path.toStdString());
    EXPECT_EQ(r.defaultExtension, "pdf");
    EXPECT_TRUE(r.overwritePrompt);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(pdfText(path).count(QStringLiteral("Strona numer")), 3);

    // Cancelling the dialog writes nothing.
    action("EksportPDF")->trigger();
    EXPECT_EQ(dialogs.fileRequests.size(), 2u);
    EXPECT_TRUE(dialogs.messages.empty());

    // A folder that does not exist: a clear message, no file.
    const QString bad = dir.filePath(QStringLiteral("brak/Most.pdf"));
    dialogs.nextFile = bad.toStdString();
    action("EksportPDF")->trigger();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    // Only the fixed part of the message is compared; the reason that follows may differ.
    EXPECT_NE(dialogs.messages[0].find("Nie udało się zapisać raportu do pliku PDF"),
              std::string::npos);
    EXPECT_FALSE(QFile::exists(bad));
}

} // namespace
} // namespace kretos::gui
