// A whole report from the program's start values to a PDF, read back with poppler's tools.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/picture_layout.h"
#include "batch_run.h"
#include "report/report_blocks.h"
#include "report_errors.h"
#include "report_expressions.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_layout.h"
#include "report_output.h"
#include "template_reader.h"

namespace kretos::report {
namespace {

// Gives the program's standard output as UTF-8 text. A program that does not start, runs past 60
// seconds or exits with a nonzero code gives an empty string, so callers check for emptiness
// before they trust a missing match.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Blanks and tabs as one blank, for comparing with what pdftotext gives back.
QString simplified(const QString& s) {
    // QString::simplified also turns line breaks into blanks, so a block line that was wrapped on
    // the page still matches its unwrapped text.
    return s.simplified();
}

// Tests change the fields of `app` first and generate afterwards: generateReport and
// expectedBlockLines both read `app` as it stands when they are called.
class ReportPdf : public test::ComputedReport {
protected:
    void SetUp() override {
        ComputedReport::SetUp();
        ASSERT_TRUE(reportPreconditionMet(app));
    }

    // The two blocks as the report must print them, line by line.
    std::vector<QString> expectedBlockLines() {
        // The expected text goes through the same variables and expressions as the report, so it
        // follows the computed values instead of fixed numbers. Both calls work on `vars` before
        // the lookup reads it.
        ReportVariables vars = templateVariables(loadReportTemplate(dir.path()));
        ZmienneRaport(app, vars);
        // An unknown name and a variable without a value both give nullopt; a stored value is
        // itself an expression and is evaluated here.
        const VariableLookup lookup = [&](const QString& name) -> std::optional<QString> {
            const ReportVariable* v = vars.find(name.toStdString());
            if (!v || !v->value) return std::nullopt;
            return QString::fromStdString(evaluateReportExpression(*v->value));
        };
        std::vector<QString> lines;
        // Empty block lines are skipped: they print nothing that could be searched for.
        for (const auto* block : {&inputBlockLines(), &resultsBlockLines()})
            for (const std::string& line : *block)
                if (!line.empty())
                    lines.push_back(
                        expandExpressions(QString::fromStdString(line), "[", "]", lookup));
        return lines;
    }
};

TEST_F(ReportPdf, EveryLineOfBothBlocksWithItsValuesSelectableInTheFile) {
    const ReportDocument doc = generateReport(app, dir.path());
    const QString pdf = dir.filePath("raport.pdf");
    ASSERT_EQ(writePdfFile(doc, pdf), std::nullopt);

    const QString info = run("pdfinfo", {pdf});
    ASSERT_FALSE(info.isEmpty()) << "pdfinfo failed";
    // The line break at the pattern's end pins the whole number: for 8 pages, "Pages: 80" does not
    // match.
    EXPECT_TRUE(
        info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(doc.pageCount()))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("PDF version:\\s+1\\.6\\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Raport – KRETOS\\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Encrypted:\\s+no\\n")));
    // A4 is 210 x 297 mm, or 595.28 x 841.89 points, so the height may be printed as 841.89 or
    // rounded to 842.
    EXPECT_TRUE(info.contains(
        QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
    // Title page, site picture with the input block, results, five methodology pages.
    EXPECT_GE(doc.pageCount(), 8);
    EXPECT_LE(QFile(pdf).size(), 3 * 1024 * 1024);

    const QString fonts = run("pdffonts", {pdf});
    // The first two rows of pdffonts are the column titles and the dashes under them.
    const QStringList rows = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        EXPECT_TRUE(row.contains("LiberationSans")) << row.toStdString();
        // Columns: name type encoding emb sub uni object ID
        const QStringList cols = row.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7);
        // Counted from the end because a type such as "CID TrueType" holds a blank and shifts the
        // columns from the left. The object ID is two numbers, so the last five words are emb,
        // sub, uni and those two: with 9 words, emb is at index 4.
        EXPECT_EQ(cols[cols.size() - 5], "yes") << "not embedded: " << row.toStdString();
    }

    // The final "-" sends the text to standard output, where run() picks it up.
    const QString text = simplified(run("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"}));
    ASSERT_FALSE(text.isEmpty());
    for (const QString& line : expectedBlockLines()) {
        EXPECT_FALSE(line.contains('[')) << "unfilled: " << line.toStdString();
        EXPECT_TRUE(text.contains(simplified(line))) << "missing: " << line.toStdString();
    }
    // Taken straight from the input field, so this check does not depend on the expressions that
    // fill the expected lines.
    EXPECT_TRUE(text.contains(QStringLiteral("Średnica zewnętrzna |mm|: ") +
                              QString::fromStdString(app.w.LE_Dz.text)));
    for (const char* s :
         {"Ciężar objętościowy płuczki", "Współczynnik", "Obliczenia wykonano programem KRETOS",
          "Horyzontalny przewiert sterowany rurą stalową", "Dane wyjściowe projektu",
          "Wyniki obliczeń"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(text.contains(QStringLiteral("Strona 2 z %1").arg(doc.pageCount())));

    // The file and its pages to look at.
    QFile::remove(test::outputPath("full.pdf"));
    // QFile::copy does not overwrite, so a copy from an earlier run has to be removed first.
    QFile::copy(pdf, test::outputPath("full.pdf"));
    ASSERT_EQ(writePngPages(doc, test::outputPath("full"), 100), std::nullopt);
}

TEST_F(ReportPdf, AllSectionsUncheckedGiveTheTemplatesPageOnly) {
    app.w.CB_DaneOprac.checked = app.w.CB_SilaInst.checked = app.w.CB_SilaInst_MO.checked = false;
    const ReportDocument doc = generateReport(app, dir.path());
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].pictures.size(), 0u);
    EXPECT_EQ(doc.pageText(0), "Obliczenia wykonano programem KRETOS\n"
                               "Horyzontalny przewiert sterowany – obliczenia projektowe\n"
                               "Strona 1 z 1\n");
}

TEST_F(ReportPdf, MissingPictureStopsTheGeneration) {
    QFile::remove(dir.filePath("Raport/metodyka3.jpg"));
    EXPECT_THROW(generateReport(app, dir.path()), ReportPictureError);
}

TEST_F(ReportPdf, FailedExportLeavesTheOldFileAndASuccessfulOneReplacesIt) {
    const QString pdf = dir.filePath("raport.pdf");
    QFile old(pdf);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The old content starts like a PDF because the report replaces no other kind of existing
    // file; the failure below then comes from the page setup.
    old.write("%PDF-1.4 OLD");
    old.close();
    ReportDocument broken = generateReport(app, dir.path());
    broken.setup.widthMm = 0; // no page can be set up: the PDF cannot be made
    const auto error = writePdfFile(broken, pdf);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith("Nie można zapisać pliku")) << error->toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "%PDF-1.4 OLD");
    old.close();

    EXPECT_EQ(writePdfFile(generateReport(app, dir.path()), pdf), std::nullopt);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.read(5).startsWith("%PDF-"));
    old.close();
    // No temporary file left beside it; a folder cannot be written as a file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(writePdfFile(generateReport(app, dir.path()), dir.path()).has_value());
}

TEST_F(ReportPdf, PagesPaintTheSameAtEveryResolution) {
    const ReportDocument doc = generateReport(app, dir.path());
    // The same page at 96 and at 192 dpi: the larger, scaled down, matches the smaller.
    const QImage small = renderPage(doc, 1, 96);
    // Scaled to exactly the smaller size, so the loop can read both images at the same x and y.
    const QImage large = renderPage(doc, 1, 192)
                             .scaled(small.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // 210 mm at 96 dpi is 793.7 pixels and 297 mm is 1122.5, rounded to 794 and 1123.
    ASSERT_EQ(small.size(), QSize(794, 1123));
    qint64 diff = 0, ink = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const int a = qGray(small.pixel(x, y)), b = qGray(large.pixel(x, y));
            diff += std::abs(a - b);
            // White adds 0 and black 255, so the difference is measured against what is painted,
            // not against the empty paper. With an ink of 1,000,000 the summed difference must
            // stay under 250,000.
            ink += 255 - a;
        }
    EXPECT_GT(ink, 0);
    EXPECT_LT(double(diff) / double(ink), 0.25);
}

} // namespace
} // namespace kretos::report

namespace kretos::report {
namespace {

TEST_F(ReportPdf, PrintingARangePaintsThosePagesOnly) {
    const ReportDocument doc = generateReport(app, dir.path());
    const QString pdf = dir.filePath("zakres.pdf");
    {
        // The writer's life ends with this block, so the file is complete before pdftotext opens
        // it.
        QPdfWriter writer(pdf);
        ASSERT_TRUE(paintReport(doc, writer, 2, 3));
    }
    const QString text = run("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
    const QString total = QString::number(doc.pageCount());
    // Page numbers and the total stay those of the whole document, even when only pages 2 and 3
    // are painted.
    EXPECT_TRUE(text.contains("Strona 2 z " + total));
    EXPECT_TRUE(text.contains("Strona 3 z " + total));
    EXPECT_FALSE(text.contains("Strona 1 z " + total));
    EXPECT_FALSE(text.contains("Strona 4 z " + total));
    QPdfWriter unused(dir.filePath("nic.pdf"));
    // A range whose first page comes after its last is refused.
    EXPECT_FALSE(paintReport(doc, unused, 3, 2));
}

} // namespace
} // namespace kretos::report

namespace kretos::report {
namespace {

// The whole report, with a "DATA:" memo far longer than its frame: every page keeps its body
// between header and footer, and no text line lies over a picture or another line.
TEST_F(ReportPdf, NothingOverlapsOnAnyPage) {
    for (int i = 0; i < 40; ++i)
        app.w.RE_Data.lines.push_back("Uzgodnienie " + std::to_string(i));
    const ReportDocument doc = generateReport(app, dir.path());
    const double bodyTop = 10.00125 * kPxPerMm + 35;
    // Measured up from the 297 mm page height: the same margin as at the top, then 27 pixels for
    // the footer.
    const double footerTop = 297 * kPxPerMm - 10.00125 * kPxPerMm - 27;
    int memoLines = 0;
    for (int p = 0; p < doc.pageCount(); ++p) {
        const ReportPage& page = doc.pages[p];
        std::vector<QRectF> boxes;
        for (const PlacedPicture& pic : page.pictures)
            boxes.push_back(pic.drawn);
        for (const PlacedTextLine& t : page.texts) {
            if (t.text.startsWith("Uzgodnienie")) ++memoLines;
            // Judged by the top edge alone, so a body line that starts above the footer but runs
            // into it is not skipped and fails the next check.
            const bool fixedBand = t.box.top() < bodyTop || t.box.top() >= footerTop;
            if (fixedBand) continue;
            EXPECT_LE(t.box.bottom(), footerTop + 1e-6) << t.text.toStdString();
            boxes.push_back(t.box);
        }
        // Each pair is compared once. Boxes shrink by 0.01 on every side so that neighbours
        // sharing an edge pass despite rounding: 10–20 and 20–30 become 10.01–19.99 and
        // 20.01–29.99.
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                EXPECT_FALSE(boxes[a]
                                 .adjusted(0.01, 0.01, -0.01, -0.01)
                                 .intersects(boxes[b].adjusted(0.01, 0.01, -0.01, -0.01)))
                    << "page " << p + 1 << ": " << a << " and " << b;
    }
    // Counted over all pages: no memo line may be lost or printed twice where the memo runs on to
    // another page.
    EXPECT_EQ(memoLines, 40);
}

} // namespace
} // namespace kretos::report
