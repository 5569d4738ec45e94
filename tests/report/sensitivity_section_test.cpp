// The report's page "Analiza wrażliwości siły instalacyjnej": after every other section, on a
// page of its own, its table and chart as vector drawings within the printable area, and its
// figures read back from the PDF as the analysis computed them.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "app/app.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_output.h"
#include "sensitivity/sensitivity.h"

namespace kretos::report {
namespace {

QString pdfPageText(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                          QString::number(page), pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

using SensitivitySectionReport = test::ComputedReport;

TEST_F(SensitivitySectionReport, FollowsEverySectionOnPagesOfItsOwn) {
    app.w.CB_ProfilSily.checked = true;
    const ReportDocument without = generateReport(app, dir.path());
    app.w.CB_AnalizaWrazliwosci.checked = true;
    app.sensitivity.otherBallast = true;
    const ReportDocument doc = generateReport(app, dir.path());
    ASSERT_GT(doc.pageCount(), without.pageCount());
    // The profile's page stays where it was; the analysis begins on the next one.
    const int first = without.pageCount();
    const ReportPage& page = doc.pages[static_cast<size_t>(first)];
    ASSERT_FALSE(page.texts.empty());
    EXPECT_EQ(page.texts.front().text, QStringLiteral("Analiza wrażliwości siły instalacyjnej"));
    int drawings = 0;
    const double pageWidth = 210 * kPxPerMm;
    for (int i = first; i < doc.pageCount(); ++i)
        for (const PlacedDrawing& d : doc.pages[static_cast<size_t>(i)].drawings) {
            ++drawings;
            EXPECT_GT(d.box.width(), 0);
            EXPECT_LE(d.box.right(), pageWidth);
            EXPECT_DOUBLE_EQ(d.box.width(), d.canvas->width);
        }
    EXPECT_EQ(drawings, 4); // two tables and two charts
}

TEST_F(SensitivitySectionReport, ThePdfReadsBackTheTableAsComputed) {
    app.w.CB_AnalizaWrazliwosci.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    const QString pdf = dir.filePath("wrazliwosc.pdf");
    ASSERT_EQ(writePdfFile(doc, pdf), std::nullopt);
    const QString text = pdfPageText(pdf, doc.pageCount());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext failed";
    const SensitivityResult r = computeSensitivity(app, app.sensitivity);
    ASSERT_EQ(r.tables.size(), 1u);
    const std::string designTf = app.fmtNum(r.design.Tf, 2);
    EXPECT_EQ(designTf, app.w.LE_SilaCiagn.text);
    for (const std::string& s :
         {std::string("Analiza wrażliwości siły instalacyjnej"),
          std::string("Współczynnik tarcia rura-grunt [-]: od 0,10 do 0,50 co 0,10"),
          std::string("Ciężar objętościowy płuczki [kN/m3]: od 10,50 do 15,00 co 1,50"),
          "Punkt projektowy: Tf = " + designTf + " kN",
          std::string("Siła instalacyjna Tf - Balastowanie: nie"), std::string("10,50"),
          std::string("15,00"), "DSC = " + app.w.LE_DopSilaCiagn.text + " kN"})
        EXPECT_TRUE(text.contains(QString::fromStdString(s))) << s;
    // Every cell's force is on the page.
    for (const SensitivityCell& cell : r.tables[0].cells)
        EXPECT_TRUE(text.contains(QString::fromStdString(app.fmtNum(cell.Tf, 2))))
            << app.fmtNum(cell.Tf, 2);
    // Vector drawing: no picture on the analysis page of the PDF.
    QProcess images;
    images.start("pdfimages", {"-list", "-f", QString::number(doc.pageCount()), "-l",
                               QString::number(doc.pageCount()), pdf});
    ASSERT_TRUE(images.waitForFinished(60000));
    const QStringList lines =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 2) << lines.join('\n').toStdString(); // the header only

    // The page to look at.
    QFile::remove(test::outputPath("wrazliwosc.pdf"));
    QFile::copy(pdf, test::outputPath("wrazliwosc.pdf"));
}

} // namespace
} // namespace kretos::report
