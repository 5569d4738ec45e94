// kretos-batch --report as a user runs it: a copy of the program beside a folder "Raport".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "report_fixture.h"

namespace kretos::report {
namespace {

// A run that fails to start or outlasts its time limit leaves these defaults, so a check for any
// of the exit codes 0, 1, 3 or 4 fails on it.
struct BatchResult {
    int code = -1;
    QString err;
};

// GoogleTest builds a new fixture for each test, so every test has its own temporary folder, and a
// file it deletes or writes there cannot affect another test.
class BatchReport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString exe;

    void SetUp() override {
        test::makeProgramFolder(dir.path());
        exe = dir.filePath("kretos-batch");
        // A failed copy is a fatal failure in SetUp, so the test body does not run without its
        // program.
        ASSERT_TRUE(QFile::copy(KRETOS_BATCH_EXE, exe));
    }
    BatchResult run(const QStringList& args) {
        QProcess p;
        // Relative names in the arguments, such as "r.pdf" and "strony", resolve against this
        // folder, where the tests look for the results.
        p.setWorkingDirectory(dir.path());
        p.start(exe, args);
        if (!p.waitForFinished(120000)) return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }
    static QString pdfText(const QString& pdf) {
        QProcess p;
        // The final "-" sends the text to standard output instead of a file. If the tool cannot
        // run, the result is an empty string.
        p.start("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    static int pdfPages(const QString& pdf) {
        QProcess p;
        p.start("pdfinfo", {pdf});
        p.waitForFinished(60000);
        const QString info = QString::fromUtf8(p.readAllStandardOutput());
        const qsizetype at = info.indexOf("Pages:");
        // Takes the 12 characters after the 6-character label and cuts them at the first line
        // break. Ten spaces, a 7 and a line break trim to 7. Without the label the result is -1,
        // which no real page count equals.
        return at < 0 ? -1 : info.mid(at + 6, 12).trimmed().section('\n', 0, 0).toInt();
    }
};

TEST_F(BatchReport, WritesThePdfAndEveryPageAsPng) {
    const BatchResult r = run({"--report", "r.pdf", "--report-png", "strony", "--report-picture",
                               "ciek", "--report-sections", "dane,metodyka"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QString pdf = dir.filePath("r.pdf");
    const int pages = pdfPages(pdf);
    EXPECT_GE(pages, 7);
    const QString text = pdfText(pdf);
    EXPECT_TRUE(text.contains("Dane wyjściowe projektu"));
    EXPECT_TRUE(text.contains("Wysokość słupa wody cieku |m| Hck = 0,0")); // not "nie dotyczy"
    EXPECT_FALSE(text.contains("INWESTYCJA:")); // "Dane opracowania" left out
    const QStringList png = QDir(dir.filePath("strony")).entryList({"*.png"}, QDir::Files);
    // Fatal, because first() below needs a list that is not empty. entryList sorts by name by
    // default, so the zero-padded numbers come in page order.
    ASSERT_EQ(png.size(), pages);
    EXPECT_EQ(png.first(), "strona-001.png");
    // A4 at 150 dpi.
    EXPECT_EQ(QImage(dir.filePath("strony/strona-001.png")).size(), QSize(1240, 1754));
}

TEST_F(BatchReport, SectionsNoneGivesTheTemplatesPage) {
    // An empty list is accepted here, while the empty entry after the comma in "profil," is
    // refused with code 1.
    const BatchResult r = run({"--report=r.pdf", "--report-sections="});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(pdfPages(dir.filePath("r.pdf")), 1);
    EXPECT_TRUE(pdfText(dir.filePath("r.pdf")).contains("Strona 1 z 1"));
}

TEST_F(BatchReport, SectionProfilEndsTheReportWithTheProfilePage) {
    ASSERT_EQ(run({"--report", "bez.pdf", "--report-sections", "dane"}).code, 0);
    const BatchResult r = run({"--report", "z.pdf", "--report-sections", "dane,profil"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    // The two runs differ only in "profil", so the check holds however many pages "dane" takes.
    EXPECT_EQ(pdfPages(dir.filePath("z.pdf")), pdfPages(dir.filePath("bez.pdf")) + 1);
    const QString text = pdfText(dir.filePath("z.pdf"));
    EXPECT_TRUE(text.contains("Profil przewiertu i siła instalacyjna"));
    EXPECT_TRUE(text.contains("Punkty charakterystyczne trajektorii"));
    EXPECT_FALSE(pdfText(dir.filePath("bez.pdf")).contains("Profil przewiertu"));
}

TEST_F(BatchReport, FailuresGiveTheirExitCodes) {
    QFile file(dir.filePath("plik"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // "plik" is a regular file, so a path that uses it as a folder cannot be opened for writing,
    // whatever the user's rights.
    BatchResult r = run({"--report", dir.filePath("plik/r.pdf")});
    EXPECT_EQ(r.code, 4);
    EXPECT_TRUE(r.err.contains("Nie można zapisać pliku")) << r.err.toStdString();

    QFile::remove(dir.filePath("Raport/nasyp.jpg"));
    r = run({"--report", "r.pdf", "--report-picture", "nasyp"});
    EXPECT_EQ(r.code, 3);
    EXPECT_TRUE(r.err.contains("Nie można wczytać rysunku \"Raport/nasyp.jpg\""))
        << r.err.toStdString();
    // The earlier run was aimed at "plik/r.pdf", so an "r.pdf" here could only come from the run
    // that failed on its picture.
    EXPECT_FALSE(QFile::exists(dir.filePath("r.pdf")));

    // Code 1 covers arguments that are refused: a list with "wnioski", a list with an empty entry,
    // and a picture option without --report.
    EXPECT_EQ(run({"--report", "r.pdf", "--report-sections", "dane,wnioski"}).code, 1);
    EXPECT_EQ(run({"--report", "r.pdf", "--report-sections", "profil,"}).code, 1);
    EXPECT_EQ(run({"--report-picture", "ciek"}).code, 1);
}

} // namespace
} // namespace kretos::report

namespace kretos::report {
namespace {

// The program as built, beside its own folder "Raport" with the shipped template and the
// drawn pictures: the whole report, within its size.
TEST(BatchReportAsBuilt, WritesTheWholeReportWithTheShippedPictures) {
    if (!QFile::exists(QFileInfo(KRETOS_BATCH_EXE).dir().filePath("Raport/metodyka5.jpg")))
        GTEST_SKIP() << "the report's pictures are not built";
    QTemporaryDir out;
    QProcess p;
    // Runs the built program in place, not a copy, so it uses the folder "Raport" beside it. The
    // absolute output path keeps the PDF out of the build folder.
    p.start(KRETOS_BATCH_EXE, {"--report", out.filePath("r.pdf")});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QProcess info;
    info.start("pdfinfo", {out.filePath("r.pdf")});
    info.waitForFinished(60000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    const qsizetype at = text.indexOf("Pages:");
    ASSERT_GE(at, 0);
    // The same parsing as pdfPages, which is a protected member of the BatchReport fixture and out
    // of reach of a plain TEST.
    EXPECT_GE(text.mid(at + 6, 12).trimmed().section('\n', 0, 0).toInt(), 8);
    EXPECT_LE(QFileInfo(out.filePath("r.pdf")).size(), 3 * 1024 * 1024);
}

} // namespace
} // namespace kretos::report
