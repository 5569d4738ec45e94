// The report's page "Porównanie wariantów": after every other section, on a page of its own, the
// table and the axes as vector drawings within the printable area, and the variants' figures read
// back from the PDF as the comparison computed them.
#include <gtest/gtest.h>

#include <QProcess>

#include "app/app.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_output.h"
#include "variants/variants.h"

namespace kretos::report {
namespace {

using ComparisonSectionReport = test::ComputedReport;

Variant variantWith(const char* name, Control WindowState::*field, const char* text) {
    App other;
    (other.w.*field).text = text;
    return variantFromWindow(other, name);
}

TEST_F(ComparisonSectionReport, AddsItsPageWithTheTableAndTheAxes) {
    app.variants.variants = {variantWith("Podstawowy", &WindowState::LE_GrS, "5,6"),
                             variantWith("Głębszy", &WindowState::LE_Traj_Hwe, "16,0"),
                             variantWith("Grubsza ścianka", &WindowState::LE_GrS, "8,0")};
    const ReportDocument without = generateReport(app, dir.path());
    // Ticked with fewer than two variants, it adds nothing.
    app.w.CB_PorownanieWariantow.checked = true;
    const auto all = app.variants.variants;
    app.variants.variants.resize(1);
    EXPECT_EQ(generateReport(app, dir.path()).pageCount(), without.pageCount());
    app.variants.variants = all;

    const ReportDocument doc = generateReport(app, dir.path());
    ASSERT_GT(doc.pageCount(), without.pageCount());
    const ReportPage& page = doc.pages[static_cast<size_t>(without.pageCount())];
    ASSERT_FALSE(page.texts.empty());
    EXPECT_EQ(page.texts.front().text, QStringLiteral("Porównanie wariantów"));
    int drawings = 0;
    for (int i = without.pageCount(); i < doc.pageCount(); ++i)
        for (const PlacedDrawing& d : doc.pages[static_cast<size_t>(i)].drawings) {
            ++drawings;
            EXPECT_LE(d.box.right(), 210 * kPxPerMm);
        }
    EXPECT_EQ(drawings, 2); // the table and the axes

    const QString pdf = dir.filePath("porownanie.pdf");
    ASSERT_EQ(writePdfFile(doc, pdf), std::nullopt);
    QProcess p;
    p.start("pdftotext",
            {"-enc", "UTF-8", "-f", QString::number(without.pageCount() + 1), pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext failed";
    const Comparison c = compareVariants(app.variants.variants, app.fmt);
    for (const ComparisonRow& row : c.rows) {
        if (row.key != "Tf" && row.key != "DSC") continue;
        for (const std::string& t : row.texts)
            EXPECT_TRUE(text.contains(QString::fromStdString(t))) << row.key << " " << t;
    }
    for (const char* s : {"Grubsza ścianka", "Podstawowy", "Głębszy", "Odległość od punktu"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
}

} // namespace
} // namespace kretos::report
