// The report's pages "Plan pilota" and "Kontrola pilota": after every other section, each on
// pages of its own, the plan's table over as many pages as it needs, the check's table, picture
// and verdict read back from the PDF.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

#include "app/app.h"
#include "pilot/pilot.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_output.h"

namespace kretos::report {
namespace {

QString pdfText(const QString& pdf, int first, int last) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", "-f", QString::number(first), "-l",
                          QString::number(last), pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

using PilotSectionsReport = test::ComputedReport;

// The design's pitches at every rod joint, with ED's turn left late and then made within a rod.
std::vector<SurveyJoint> sharpSurvey(const App& app) {
    const PilotPlan plan = computePilot(app).plan;
    std::vector<SurveyJoint> s;
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        double pitch = plan.rows[i].pitchPercent;
        if (i == 3 || i == 4) pitch = plan.rows[2].pitchPercent;
        if (i == 5) pitch = -2.0;
        s.push_back({plan.rows[i].md, pitch});
    }
    return s;
}

TEST_F(PilotSectionsReport, PlanOverItsPagesThenTheCheck) {
    const ReportDocument without = generateReport(app, dir.path());
    app.pilot.survey = sharpSurvey(app); // 23 joints, at the 9,60 m rods' joints
    app.pilot.rodLength = 3.0;           // 68 rods: the plan's table takes two pages
    app.w.CB_PlanPilota.checked = true;
    app.w.CB_KontrolaPilota.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    const int first = without.pageCount();
    ASSERT_GE(doc.pageCount(), first + 3);
    const ReportPage& planPage = doc.pages[static_cast<size_t>(first)];
    ASSERT_FALSE(planPage.texts.empty());
    EXPECT_EQ(planPage.texts.front().text, QStringLiteral("Plan pilota"));
    const double pageWidth = 210 * kPxPerMm;
    int drawings = 0;
    for (int i = first; i < doc.pageCount(); ++i)
        for (const PlacedDrawing& d : doc.pages[static_cast<size_t>(i)].drawings) {
            ++drawings;
            EXPECT_LE(d.box.right(), pageWidth);
        }
    EXPECT_EQ(drawings, 2 + 1 + 1); // the plan in two blocks, the check's table, the picture

    const QString pdf = dir.filePath("pilot.pdf");
    ASSERT_EQ(writePdfFile(doc, pdf), std::nullopt);
    const QString text = pdfText(pdf, first + 1, doc.pageCount());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext failed";
    EXPECT_TRUE(text.contains("Długość żerdzi 3,00 m"));
    EXPECT_TRUE(text.contains("Kontrola pilota"));
    EXPECT_TRUE(text.contains("Ocena: Pilot niezgodny z projektem"));
    EXPECT_TRUE(text.contains("Punkt pomiaru 5 (MD 48,00 m): promień na trzech żerdziach"));
    EXPECT_TRUE(text.contains("201,89")); // the plan's last row, at A
}

TEST_F(PilotSectionsReport, WithoutASurveyTheCheckSaysSo) {
    app.w.CB_KontrolaPilota.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    const ReportPage& last = doc.pages.back();
    bool said = false;
    for (const auto& t : last.texts)
        said = said || t.text == QStringLiteral("Brak pomiaru pilota.");
    EXPECT_TRUE(said);
}

} // namespace
} // namespace kretos::report
