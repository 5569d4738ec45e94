// The report's optional last section, "Profil przewiertu i siła instalacyjna": its page, its
// drawings inside the printable area, its table read back from the PDF, and a geometry no
// engineer would sign still giving a sane page.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "app/app.h"
#include "app/picture_layout.h"
#include "batch_run.h"
#include "drawing/text_width.h"
#include "report/bore_points.h"
#include "report_fixture.h"
#include "report_generation.h"
#include "report_output.h"
#include "trajectory/trajectory.h"

namespace kretos::report {
namespace {

// The built-in page in design pixels: margins, header and footer of the shipped template.
const double kMargin = 21.1666666666667 * kPxPerMm;
const double kPageWidth = 210 * kPxPerMm;
const double kPageHeight = 297 * kPxPerMm;
const double kBodyTop = 10.00125 * kPxPerMm + 35;
const double kFooterTop = kPageHeight - 10.00125 * kPxPerMm - 27;

QString pdfPageText(const QString& pdf, int page) {
    QProcess p;
    p.start("pdftotext", {"-layout", "-enc", "UTF-8", "-f", QString::number(page), "-l",
                          QString::number(page), pdf, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class ProfileSectionReport : public test::ComputedReport {
protected:
    // Every drawing of the page lies in the printable area between header and footer, with
    // finite coordinates.
    static void expectInsideBody(const ReportDocument& doc, int index) {
        for (const PlacedDrawing& d : doc.pages[static_cast<size_t>(index)].drawings) {
            SCOPED_TRACE(d.object.toStdString());
            const QRectF& b = d.box;
            ASSERT_TRUE(std::isfinite(b.left()) && std::isfinite(b.top()) &&
                        std::isfinite(b.width()) && std::isfinite(b.height()));
            EXPECT_GT(b.width(), 0);
            EXPECT_GT(b.height(), 0);
            EXPECT_GE(b.left(), kMargin - 0.01);
            EXPECT_LE(b.right(), kPageWidth - kMargin + 0.01);
            EXPECT_GE(b.top(), kBodyTop - 0.01);
            EXPECT_LE(b.bottom(), kFooterTop + 0.01);
        }
    }
};

TEST_F(ProfileSectionReport, EndsTheReportOnAPageOfItsOwnWithinThePrintableArea) {
    const ReportDocument without = generateReport(app, dir.path());
    app.w.CB_ProfilSily.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    ASSERT_EQ(doc.pageCount(), without.pageCount() + 1);
    // The pages before it are the same, item for item.
    for (int i = 0; i < without.pageCount(); ++i) {
        const int total = without.pageCount();
        EXPECT_EQ(doc.pageText(i),
                  without.pageText(i).replace(QStringLiteral("z %1").arg(total),
                                              QStringLiteral("z %1").arg(total + 1)))
            << i;
        EXPECT_TRUE(doc.pages[static_cast<size_t>(i)].drawings.empty());
    }
    const int last = doc.pageCount() - 1;
    const ReportPage& page = doc.pages[static_cast<size_t>(last)];
    ASSERT_EQ(page.drawings.size(), 3u);
    EXPECT_EQ(page.drawings[0].object, "KretosDrawing18");
    EXPECT_EQ(page.drawings[2].object, "KretosDrawing20");
    // The title stands at the top of the page's body, the drawings below it in order.
    const auto title = std::find_if(page.texts.begin(), page.texts.end(), [](const auto& t) {
        return t.text == QStringLiteral("Profil przewiertu i siła instalacyjna");
    });
    ASSERT_NE(title, page.texts.end());
    // (its first line one pixel below the object's top, as every title's)
    EXPECT_GE(title->box.top(), kBodyTop);
    EXPECT_LE(title->box.top(), kBodyTop + 2);
    EXPECT_GT(page.drawings[0].box.top(), title->box.bottom());
    EXPECT_GT(page.drawings[1].box.top(), page.drawings[0].box.bottom());
    EXPECT_GT(page.drawings[2].box.top(), page.drawings[1].box.bottom());
    // Drawn at their own size: one canvas pixel is one design pixel, so the scale holds.
    for (const PlacedDrawing& d : page.drawings)
        EXPECT_DOUBLE_EQ(d.box.width(), d.canvas->width);
    expectInsideBody(doc, last);
}

TEST_F(ProfileSectionReport, ThePdfPageReadsBackWithTheComputedValues) {
    app.w.CB_ProfilSily.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    const QString pdf = dir.filePath("profil.pdf");
    ASSERT_EQ(writePdfFile(doc, pdf), std::nullopt);
    const QString text = pdfPageText(pdf, doc.pageCount());
    ASSERT_FALSE(text.isEmpty()) << "pdftotext failed";
    for (const char* s :
         {"Profil przewiertu i siła instalacyjna", "Profil przewiertu",
          "Siła instalacyjna wzdłuż przewiertu", "Punkty charakterystyczne",
          "Skala 1:1258 w poziomie i w pionie, przewyższenie pionowe 1×", "DSC = 452,34 kN",
          "Poziom wejścia", "Punkt wyjścia", "Stan trajektorii: Trajektoria prawidłowa!"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s;
    // Each point's row: its name, distance, depth, radius and force as the program computed
    // them, in the table's order.
    for (const BorePoint& p : borePoints(app.g)) {
        QString row =
            QRegularExpression::escape(QString::fromStdString(p.name == "F"   ? "F (punkt wejścia)"
                                                              : p.name == "A" ? "A (punkt wyjścia)"
                                                                              : p.name));
        row += "\\s+" + QString::fromStdString(app.fmtNum(p.distance, 1));
        row += "\\s+" + QString::fromStdString(app.fmtNum(p.depth, 2));
        row += std::isnan(p.radius) ? QStringLiteral("\\s+–")
                                    : "\\s+" + QString::fromStdString(app.fmtNum(p.radius, 1)) +
                                          " \\(" + QString::fromStdString(p.arc) + "\\)";
        row += "\\s+" + QString::fromStdString(app.fmtNum(p.force, 2)) + "\\n";
        EXPECT_TRUE(text.contains(QRegularExpression(row))) << row.toStdString();
    }
    EXPECT_TRUE(text.contains(QString::fromStdString(app.w.LE_SilaCiagn.text) + " kN"));

    // Vectors and text, no picture: pdfimages lists none on the section's page.
    QProcess images;
    const QString last = QString::number(doc.pageCount());
    images.start("pdfimages", {"-list", "-f", last, "-l", last, pdf});
    ASSERT_TRUE(images.waitForFinished(60000));
    const QStringList rows =
        QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(rows.size(), 2) << rows.join('\n').toStdString(); // the list's two header rows

    // The page to look at.
    QFile::remove(test::outputPath("profil.pdf"));
    QFile::copy(pdf, test::outputPath("profil.pdf"));
    ASSERT_TRUE(renderPage(doc, doc.pageCount() - 1, 150).save(test::outputPath("profil.png")));
}

TEST_F(ProfileSectionReport, AloneItTakesTheFirstPage) {
    app.w.CB_DaneOprac.checked = app.w.CB_SilaInst.checked = app.w.CB_SilaInst_MO.checked = false;
    app.w.CB_ProfilSily.checked = true;
    const ReportDocument doc = generateReport(app, dir.path());
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pages[0].drawings.size(), 3u);
    expectInsideBody(doc, 0);
}

// No ink outside the band's width, between the page's top and bottom edges: what the margins
// hold is white.
void expectWhiteMargins(const QImage& page) {
    const int inner = static_cast<int>(std::floor(kMargin)) - 2;
    const int outer = static_cast<int>(std::ceil(kPageWidth - kMargin)) + 2;
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if ((x < inner || x > outer) && qGray(page.pixel(x, y)) < 250) ++ink;
    EXPECT_EQ(ink, 0);
}

TEST_F(ProfileSectionReport, InconsistentGeometriesStillGiveASanePage) {
    app.w.CB_DaneOprac.checked = app.w.CB_SilaInst.checked = app.w.CB_SilaInst_MO.checked = false;
    app.w.CB_ProfilSily.checked = true;
    struct Case {
        const char *what, *L, *Hwe, *file;
    } cases[] = {{"L = 0", "0", "12,0", "profil-L0.png"},
                 {"HC = 0", "200,0", "0", "profil-HC0.png"},
                 {"both", "0", "0", "profil-L0-HC0.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed after the results were computed, as a user may; the report takes the
        // recomputed profile and forces.
        app.w.LE_Traj_L.text = c.L;
        app.w.LE_Traj_Hwe.text = c.Hwe;
        try {
            RysujTraj(app);
        } catch (const std::exception&) {
        }
        const ReportDocument doc = generateReport(app, dir.path());
        ASSERT_EQ(doc.pageCount(), 1);
        // A design whose steps stopped before the trajectory is never drawn half updated: the
        // page says why instead.
        ASSERT_EQ(doc.pages[0].drawings.size(), computeDesign(app)->hasTrajectory() ? 3u : 0u);
        expectInsideBody(doc, 0);
        const QImage page = renderPage(doc, 0, 96);
        expectWhiteMargins(page);
        page.save(test::outputPath(QString::fromLatin1(c.file))); // to look at
        EXPECT_FALSE(pdfBytes(doc).isEmpty());
    }
}

// The core places numbers by the widths of Arial's advances; Qt measures the same face.
TEST(CanvasTextWidth, MatchesTheFaceQtMeasures) {
    for (int px : {11, 13}) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(px);
        const QFontMetricsF metrics(font);
        for (const char* s : {"49,16 kN", "-2,00", "278,9 (ED)", "1234567890", "Siła instalacyjna",
                              "Odległość od punktu wejścia F [m]", "DSC = 452,34 kN"}) {
            const double real = metrics.horizontalAdvance(QString::fromUtf8(s));
            EXPECT_NEAR(textWidth(s, px), real, std::max(1.5, real * 0.03)) << s << " " << px;
        }
    }
}

} // namespace
} // namespace kretos::report
