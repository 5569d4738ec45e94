#include <gtest/gtest.h>

#include <cmath>

#include "app/app.h"
#include "site/cover_check.h"
#include "site/site_picture.h"
#include "site/site_report.h"
#include "trajectory/design_axis.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

constexpr double mm = 0.0005;
constexpr double D = 0.2; // m

// The default project (L 200, alfa 13, beta 11, Hwe 12, Hwy 10, L1 20, L5 25) on a river
// crossing: F at 100,00 m n.p.m., the river bed down to 95,00, the right bank 3 m above the
// left. The expected covers were worked out by hand from the circle equations of the arcs
// (centres (78,2223; 268,9297) and (115,4809; 276,8139) relative to F).
class CoverCheckTest : public ::testing::Test {
protected:
    App app;
    SiteProfile site;
    void SetUp() override {
        app.Przeszkody.setUp();
        computeGeometry(app);
        site.entryElevation = 100.0;
        site.survey = {{10, 100.5}, {40, 100.0},  {60, 96.0},  {90, 95.0},
                       {120, 96.5}, {140, 101.0}, {165, 103.0}};
    }
    DesignAxis axis() const { return designAxis(app.g, entryElevationOf(site)); }
};

TEST_F(CoverCheckTest, CoverOnEachSegment) {
    const DesignAxis a = axis();
    const std::vector<SurveyPoint> ground = groundLine(site, app.g);
    struct Case {
        double x, cover;
    } cases[] = {
        {10, 2.3501},      // FE, a survey station
        {25, 5.0253},      // E
        {50, 6.4686},      // ED, between two survey points
        {78.2223, 5.2926}, // D
        {100, 5.4},        // DC
        {150, 9.6152},     // CB
        {180, 5.1204},     // B
        {190, 2.5102},     // BA
        {0, -0.1},         // F and A: the axis at ground level, the crown D/2 above
        {200, -0.1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(coverAt(a, ground, D, c.x), c.cover, mm) << c.x;
}

TEST_F(CoverCheckTest, RequiredStretchesAndTheSurveyMinimum) {
    site.required = {{55, 150, 3.0, "koryto rzeki"},
                     {55, 150, 4.9, "dokładnie"},
                     {55, 150, 4.95, "za dużo"},
                     {150, 55, 3.0, "odwrotnie"},
                     {250, 300, 1.0, "poza trasą"}};
    const CoverReport r = coverCheck(axis(), site, D);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.elevationF, 100.0);
    EXPECT_NEAR(r.elevationA, 102.0, 1e-12);
    ASSERT_EQ(r.requirements.size(), 5u);
    for (int i : {0, 1, 2, 3}) {
        ASSERT_TRUE(r.requirements[i].smallest) << i;
        EXPECT_NEAR(r.requirements[i].smallest->cover, 4.9, mm) << i; // under the bed at 90 m
        EXPECT_NEAR(r.requirements[i].smallest->x, 90.0, mm) << i;
    }
    EXPECT_TRUE(r.requirements[0].met);
    EXPECT_TRUE(r.requirements[1].met); // equal to the millimetre
    EXPECT_FALSE(r.requirements[2].met);
    EXPECT_TRUE(r.requirements[3].met); // from and to given the other way round
    EXPECT_FALSE(r.requirements[4].smallest);
    EXPECT_FALSE(r.requirements[4].met); // outside the bore: nothing shows it held
    EXPECT_FALSE(r.allRequirementsMet());
    ASSERT_TRUE(r.surveyMinimum);
    EXPECT_NEAR(r.surveyMinimum->cover, 2.3501, mm);
    EXPECT_NEAR(r.surveyMinimum->x, 10.0, mm);
    EXPECT_TRUE(r.aboveGround.empty());
    // The ground as used: F, the seven survey points, A.
    ASSERT_EQ(r.ground.size(), 9u);
    EXPECT_EQ(r.ground.front().z, 100.0);
    EXPECT_NEAR(r.ground.back().z, 102.0, 1e-12);
}

TEST_F(CoverCheckTest, TheCrownAboveTheGroundOnAnArcAndOnTheBottom) {
    site.entryElevation.reset();
    site.survey = {{20, -2}, {45, -9.5}, {60, -7}, {80, -5}, {100, -11}, {120, -5}};
    const CoverReport r = coverCheck(axis(), site, D);
    // The emergence next to F (to 1,0525 m) and A (from 199,3102 m) is not counted.
    ASSERT_EQ(r.aboveGround.size(), 2u);
    EXPECT_NEAR(r.aboveGround[0].first, 35.2149, mm); // crossings on the arc ED
    EXPECT_NEAR(r.aboveGround[0].second, 50.7420, mm);
    EXPECT_NEAR(r.aboveGround[1].first, 96.3333, mm); // on the straight DC
    EXPECT_NEAR(r.aboveGround[1].second, 103.6667, mm);
    ASSERT_TRUE(r.surveyMinimum);
    EXPECT_NEAR(r.surveyMinimum->cover, -1.5856, mm);
    EXPECT_NEAR(r.surveyMinimum->x, 45.0, mm);
}

TEST_F(CoverCheckTest, SurveyOutsideTheBoreOrAtItsEndsIsLeftOutOfTheLine) {
    site.survey = {{-5, 90}, {0, 80}, {100, 97}, {200, 80}, {230, 90}};
    const std::vector<SurveyPoint> line = groundLine(site, app.g);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], (SurveyPoint{0, 100}));
    EXPECT_EQ(line[1], (SurveyPoint{100, 97}));
    EXPECT_EQ(line[2].x, 200);
    EXPECT_NEAR(groundElevationAt(line, 50), 98.5, 1e-12);
    EXPECT_TRUE(std::isnan(groundElevationAt(line, 200.5)));
}

// A downward-bending arc (radius -100, centre (50; -110)) under ground rising 0,3 m per metre:
// the cover is least inside the arc, where the arc's slope equals the ground's, between the
// survey points at 10 and 50 m: x = 50 - 100 x 0,3 / sqrt(1,09) = 21,2652 m,
// cover = 0,3 x 11,2652 + 110 - sqrt(100^2 - 28,7348^2) - 0,1 = 17,4969 m (18,2485 at 10 m).
TEST(CoverCheckArc, LowestCoverInsideAnArcBetweenTwoSurveyPoints) {
    DesignAxis a;
    auto y = [](double x) { return -110 + std::sqrt(100.0 * 100.0 - (x - 50) * (x - 50)); };
    a.F = {0, 0};
    a.E = {10, y(10)};
    a.D = {50, -10};
    a.C = {60, -10};
    a.B = {70, -10};
    a.A = {100, 0};
    a.segments[0] = {"FE", false, a.F, a.E, {}, 0};
    a.segments[1] = {"ED", true, a.E, a.D, {50, -110}, -100};
    a.segments[2] = {"DC", false, a.D, a.C, {}, 0};
    a.segments[3] = {"CB", false, a.C, a.B, {}, 0};
    a.segments[4] = {"BA", false, a.B, a.A, {}, 0};
    SiteProfile site;
    site.survey = {{10, 0}, {50, 12}};
    site.required = {{10, 50, 17.5, "droga"}};
    const CoverReport r = coverCheck(a, site, D);
    ASSERT_EQ(r.requirements.size(), 1u);
    ASSERT_TRUE(r.requirements[0].smallest);
    EXPECT_NEAR(r.requirements[0].smallest->x, 21.2652, mm);
    EXPECT_NEAR(r.requirements[0].smallest->cover, 17.4969, mm);
    EXPECT_FALSE(r.requirements[0].met);
    EXPECT_NEAR(coverAt(a, r.ground, D, 10), 18.2485, mm);
}

TEST_F(CoverCheckTest, AnImpossibleGeometryGetsNoVerdict) {
    site.required = {{55, 150, 3.0, "koryto rzeki"}};
    app.g.pgwy = NAN;
    const CoverReport r = coverCheck(axis(), site, D);
    EXPECT_FALSE(r.valid);
    EXPECT_TRUE(r.requirements.empty());
    EXPECT_FALSE(r.allRequirementsMet());
    EXPECT_FALSE(coverCheck(designAxis(app.g), site, NAN).valid);
}

bool hasText(const Canvas& c, const std::string& part) {
    for (const CanvasOp& op : c.ops)
        if (op.kind == CanvasOp::TextOut && op.text.find(part) != std::string::npos) return true;
    return false;
}

TEST_F(CoverCheckTest, ThePictureAndTheReportBlock) {
    site.waterLevel = 98.5;
    site.required = {{55, 150, 3.0, "koryto rzeki"}};
    SitePictureScale scale{4.0, 1};
    const CoverReport r = coverCheck(axis(), site, D);
    const SitePicture flat = siteProfilePicture(axis(), r, site, app.Przeszkody, D, scale, 90.0);
    scale.exaggeration = 5;
    const SitePicture tall = siteProfilePicture(axis(), r, site, app.Przeszkody, D, scale, 90.0);
    EXPECT_EQ(flat.canvas.width, tall.canvas.width);
    EXPECT_GT(tall.canvas.height, 4 * flat.canvas.height - 4 * 70);
    EXPECT_NEAR(tall.stationAt(static_cast<int>(tall.x0 + 90 * tall.sx)), 90.0, 0.3);
    EXPECT_TRUE(hasText(tall.canvas, "m n.p.m."));
    EXPECT_TRUE(hasText(tall.canvas, "koryto rzeki"));

    // 10 000 survey points stay a picture of a few thousand operations.
    site.survey.clear();
    for (int i = 1; i <= 10000; ++i)
        site.survey.push_back({i * 0.0199, 100.0 - 4.0 * std::sin(i * 0.0199 / 63.0)});
    const CoverReport many = coverCheck(axis(), site, D);
    EXPECT_LT(siteProfilePicture(axis(), many, site, app.Przeszkody, D, scale).canvas.ops.size(),
              20000u);

    // The report: nothing without site data; with it, the picture and the cover block.
    EXPECT_TRUE(siteReportDrawings(app, 633, 280).empty());
    app.site = site;
    app.site.survey = {{60, 96}, {90, 95}, {120, 96.5}};
    app.g.Dm = D;
    const std::vector<Canvas> pages = siteReportDrawings(app, 633, 280);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_LE(pages[0].height, 280);
    EXPECT_TRUE(hasText(pages[1], "Przykrycie rurociągu"));
    EXPECT_TRUE(hasText(pages[1], "55,00–150,00 m (koryto rzeki): wymagane 3,00 m, najmniejsze "
                                  "4,900 m w 90,00 m od F – spełnia"));
    EXPECT_TRUE(hasText(pages[1], "-0,100")); // the cover at F: the crown D/2 above the ground
    EXPECT_TRUE(hasText(pages[0], "3,00 m koryto rzeki"));

    // With a decimal point (kretos-batch --decimal .) every number of the picture has one: the
    // elevation ticks, the stations and the required cover's label.
    app.fmt.decimalSeparator = ".";
    app.fmt.thousandsSeparator = ",";
    const std::vector<Canvas> pointed = siteReportDrawings(app, 633, 280);
    ASSERT_EQ(pointed.size(), 2u);
    EXPECT_TRUE(hasText(pointed[0], "3.00 m koryto rzeki"));
    int decimals = 0;
    for (const CanvasOp& op : pointed[0].ops) {
        if (op.kind != CanvasOp::TextOut) continue;
        for (size_t i = 1; i + 1 < op.text.size(); ++i) {
            const auto digit = [](char ch) { return ch >= '0' && ch <= '9'; };
            if (!digit(op.text[i - 1]) || !digit(op.text[i + 1])) continue;
            EXPECT_NE(op.text[i], ',') << op.text;
            decimals += op.text[i] == '.';
        }
    }
    EXPECT_GT(decimals, 1);
}

} // namespace
} // namespace kretos
