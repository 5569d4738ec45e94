#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/app.h"
#include "drawing/chart_scale.h"
#include "drawing/text_width.h"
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
        // On a slope theta the crown stands D / (2 cos theta) above the axis: FE falls at
        // 11 degrees, BA rises at 13, and on the arcs sin theta = (x - centre) / radius.
        {10, 2.3482},      // FE, a survey station
        {25, 5.0234},      // E
        {50, 6.4680},      // ED, between two survey points
        {78.2223, 5.2926}, // D: level, D / 2
        {100, 5.4},        // DC
        {150, 9.6144},     // CB
        {180, 5.1178},     // B
        {190, 2.5075},     // BA
        {0, -0.1019},      // F and A: the axis at ground level, the crown D / (2 cos theta) above
        {200, -0.1026},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(coverAt(a, ground, D, c.x), c.cover, mm) << c.x;
}

TEST_F(CoverCheckTest, RequiredStretchesAndTheSurveyMinimum) {
    site.required = {{55, 150, 3.0, "koryto rzeki"},
                     {55, 150, 4.9, "dokładnie"},
                     {55, 150, 4.95, "za dużo"},
                     {150, 55, 3.0, "odwrotnie"},
                     {250, 300, 1.0, "poza trasą"},
                     // Refused where it enters; here no overflow may make it met.
                     {55, 150, 1e16, "ponad zakres"}};
    const CoverReport r = coverCheck(axis(), site, D);
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.elevationF, 100.0);
    EXPECT_NEAR(r.elevationA, 102.0, 1e-12);
    ASSERT_EQ(r.requirements.size(), 6u);
    EXPECT_FALSE(r.requirements[5].met);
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
    EXPECT_NEAR(r.surveyMinimum->cover, 2.3482, mm);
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
    // The emergence next to F and A, where only the crown stands out, is not counted.
    ASSERT_EQ(r.aboveGround.size(), 2u);
    EXPECT_NEAR(r.aboveGround[0].first, 35.2064, mm); // crossings on the arc ED
    EXPECT_NEAR(r.aboveGround[0].second, 50.7438, mm);
    EXPECT_NEAR(r.aboveGround[1].first, 96.3333, mm); // on the straight DC
    EXPECT_NEAR(r.aboveGround[1].second, 103.6667, mm);
    ASSERT_TRUE(r.surveyMinimum);
    EXPECT_NEAR(r.surveyMinimum->cover, -1.5863, mm);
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
// the cover is least inside the arc, where the crown's slope equals the ground's, between the
// survey points at 10 and 50 m. With t the axis's slope there and a = 0,1 / -100, the crown's
// slope is t (1 + a (1 + t^2)) = 0,3, so t = 0,300327 and x = 50 - 100 t / sqrt(1 + t^2) =
// 21,2364 m; the axis lies 110 - sqrt(100^2 - 28,7636^2) = 14,2260 m below 0 there and the crown
// 0,1 x 100 / 95,7736 = 0,1044 m above it: cover = 0,3 x 11,2364 + 14,2260 - 0,1044 =
// 17,4925 m. At 10 m, the end of the straight FE falling 18,3485 m over 10 m, the crown stands
// 0,1 x sqrt(1 + 1,83485^2) = 0,2090 m above the axis: 18,1395 m.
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
    EXPECT_NEAR(r.requirements[0].smallest->x, 21.2364, mm);
    EXPECT_NEAR(r.requirements[0].smallest->cover, 17.4925, mm);
    EXPECT_FALSE(r.requirements[0].met);
    EXPECT_NEAR(coverAt(a, r.ground, D, 10), 18.1395, mm);
}

// The crown of a pipe whose axis is inclined by theta stands D / (2 cos theta) above the axis.
// A straight falling at 20 degrees from F under flat ground at 0, a pipe of 1,2 m: at 50 m the
// axis lies 50 tan 20 = 18,1985 m down and the crown 0,6 / cos 20 = 0,6385 m above it, so the
// cover is 17,5600 m (half the diameter vertically would give 17,5985: 38 mm too much).
TEST(CoverRule, TheCrownOnASlope) {
    DesignAxis a;
    const double t = std::tan(20.0 * 3.14159265358979323846 / 180.0);
    a.F = {0, 0};
    a.E = a.D = {100, -100 * t};
    a.C = a.B = {200, -100 * t};
    a.A = {300, 0};
    a.segments[0] = {"FE", false, a.F, a.E, {}, 0};
    a.segments[1] = {"ED", false, a.E, a.D, {}, 0};
    a.segments[2] = {"DC", false, a.D, a.C, {}, 0};
    a.segments[3] = {"CB", false, a.C, a.B, {}, 0};
    a.segments[4] = {"BA", false, a.B, a.A, {}, 0};
    const std::vector<SurveyPoint> flat{{0, 0}, {300, 0}};
    EXPECT_NEAR(crownAbove(1.2, 20.0 * 3.14159265358979323846 / 180.0), 0.6385, mm);
    EXPECT_NEAR(coverAt(a, flat, 1.2, 50), 17.5600, mm);
    EXPECT_NEAR(coverAt(a, flat, 1.2, 150), 100 * t - 0.6, mm); // the level bottom: D / 2
    // The smallest cover over 40..60 m: at 40 m, 40 tan 20 - 0,6385 = 13,9203 m.
    const auto least = smallestCover(a, flat, 1.2, 40, 60);
    ASSERT_TRUE(least);
    EXPECT_NEAR(least->cover, 13.9203, mm);
    EXPECT_NEAR(least->x, 40.0, mm);
}

// On arcs the smallest cover is found where the crown's slope equals the ground's; checked
// against the least of a dense sampling of the cover on both arcs of the project under a
// sloping and a rolling ground.
TEST_F(CoverCheckTest, TheSmallestCoverOnAnArcAgreesWithADenseSampling) {
    const DesignAxis a = axis();
    for (const std::vector<SurveyPoint>& survey :
         {std::vector<SurveyPoint>{{30, 99}, {80, 94}, {130, 97}, {180, 101}},
          std::vector<SurveyPoint>{{40, 97}, {60, 99}, {150, 95}, {170, 103}}}) {
        site.survey = survey;
        const std::vector<SurveyPoint> ground = groundLine(site, app.g);
        for (const AxisSegment* s : {&a.segments[1], &a.segments[3]}) {
            const double from = s->start.x, to = s->end.x;
            const auto least = smallestCover(a, ground, 1.2, from, to);
            ASSERT_TRUE(least);
            // The samples and the ground's own stations, where the cover has a kink.
            double sampled = INFINITY;
            for (int i = 0; i <= 200000; ++i)
                sampled = std::min(sampled, coverAt(a, ground, 1.2, from + (to - from) * i / 2e5));
            for (const SurveyPoint& p : ground)
                if (p.x >= from && p.x <= to) sampled = std::min(sampled, coverAt(a, ground, 1.2, p.x));
            EXPECT_LE(least->cover, sampled + 1e-9) << s->name;
            EXPECT_NEAR(least->cover, sampled, 1e-6) << s->name;
        }
    }
}

// Ground falling into a ditch right after F: the pipe runs above the ditch and that stretch is
// reported from where the crown goes below F's level; the same ditch farther on is reported
// whole. Only the emergence itself, where the crown has not yet gone below the ground's level at
// F, is left out.
TEST_F(CoverCheckTest, AStretchAboveTheGroundThatReachesFIsReported) {
    site.survey = {{3, 96}, {40, 96}};
    const CoverReport r = coverCheck(axis(), site, D);
    ASSERT_EQ(r.aboveGround.size(), 1u);
    // The ground falls faster than the axis: the axis itself is above it right from F.
    EXPECT_NEAR(r.aboveGround[0].first, 0.0, 1e-6);
    const DesignAxis a = axis();
    ASSERT_TRUE(r.surveyMinimum);
    EXPECT_LT(r.surveyMinimum->cover, -3.0);
    EXPECT_NEAR(coverAt(a, r.ground, D, r.aboveGround[0].second), 0.0, 1e-6);

    site.survey = {{10, 100}, {13, 96}, {50, 96}};
    const CoverReport later = coverCheck(axis(), site, D);
    ASSERT_EQ(later.aboveGround.size(), 1u);
    EXPECT_GT(later.aboveGround[0].first, 10.0);

    // On level ground the emergence alone is above it: nothing is reported.
    site.survey = {{50, 100}};
    EXPECT_TRUE(coverCheck(axis(), site, D).aboveGround.empty());
}

// Elevations far beyond any site (refused where they enter) still make a picture and a drawing
// in bounded time: every tick is counted from its index, never added up step by step.
TEST_F(CoverCheckTest, TicksAreCountedNotAddedUp) {
    EXPECT_EQ(tickValues(0, 1, 0.25), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    EXPECT_TRUE(tickValues(1e17, 1e17 + 100, 0.5).empty()); // the step cannot move 1e17
    EXPECT_EQ(tickValues(0, 1e9, 1).size(), 1000u);
    EXPECT_TRUE(tickValues(0, 1, NAN).empty());
    site.entryElevation = 1e17;
    const CoverReport r = coverCheck(axis(), site, D);
    const SitePicture pic =
        siteProfilePicture(axis(), r, site, app.Przeszkody, D, SitePictureScale{4.0, 1});
    EXPECT_LT(pic.canvas.ops.size(), 100000u);
}

// An obstacle record of a project file may hold anything (the fuzzer read "+Inf" into one): the
// picture leaves out what no site holds and keeps its scale; the real obstacle is drawn.
TEST_F(CoverCheckTest, AnObstacleNoSiteHoldsIsLeftOutOfThePicture) {
    const CoverReport r = coverCheck(axis(), site, D);
    const SitePicture plain =
        siteProfilePicture(axis(), r, site, app.Przeszkody, D, SitePictureScale{4.0, 1});
    app.Przeszkody.replace({{INFINITY, 50, 0, 0}, {1e308, 60, 0, 0}, {4.0, NAN, 0, 0}});
    const SitePicture odd =
        siteProfilePicture(axis(), r, site, app.Przeszkody, D, SitePictureScale{4.0, 1});
    EXPECT_EQ(odd.canvas.width, plain.canvas.width);
    EXPECT_EQ(odd.canvas.height, plain.canvas.height);
    app.Przeszkody.replace({{4.0, 50, 0, 0}});
    const SitePicture real =
        siteProfilePicture(axis(), r, site, app.Przeszkody, D, SitePictureScale{4.0, 1});
    EXPECT_GT(real.canvas.ops.size(), plain.canvas.ops.size()); // its cross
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
    app.w.LE_Dz.text = "200,0"; // the design's pipe: D = 0,2 m
    const std::vector<Canvas> pages = siteReportDrawings(app, 633, 280);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_LE(pages[0].height, 280);
    EXPECT_TRUE(hasText(pages[1], "Przykrycie rurociągu"));
    EXPECT_TRUE(hasText(pages[1], "55,00–150,00 m (koryto rzeki): wymagane 3,00 m, najmniejsze "
                                  "4,900 m w 90,00 m od F – spełnia"));
    // The cover at F: the crown D / (2 cos 11 degrees) above the ground.
    EXPECT_TRUE(hasText(pages[1], "-0,102"));
    EXPECT_TRUE(hasText(pages[0], "3,00 m koryto rzeki"));

    // With a decimal point (kretos-batch --decimal .) every number of the picture has one: the
    // elevation ticks, the stations and the required cover's label. (The design is computed
    // from the fields as typed, with their commas, before the output's separator is chosen.)
    refreshDesign(app);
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
    EXPECT_GE(decimals, 1); // the label's; these ticks are whole metres
}

// Every text of a picture stands inside it (in its font's size and weight as the picture sets
// them).
void expectTextsInside(const Canvas& c) {
    int px = 0;
    bool bold = false;
    for (const CanvasOp& op : c.ops) {
        if (op.kind == CanvasOp::FontSize) px = op.value;
        if (op.kind == CanvasOp::FontBold) bold = op.value != 0;
        if (op.kind != CanvasOp::TextOut) continue;
        EXPECT_LE(op.x + textWidth(op.text, px, bold), c.width) << op.text;
        EXPECT_LE(op.y + px, c.height) << op.text;
    }
}

// A requirement with a long description used to run off the page with its verdict: it goes
// on in lines indented under it, each inside the width, and what follows moves down.
TEST_F(CoverCheckTest, ALongRequirementLineWrapsWithItsVerdict) {
    app.site = site;
    app.site.survey = {{60, 96}, {90, 95}, {120, 96.5}};
    app.w.LE_Dz.text = "200,0"; // the design's pipe: D = 0,2 m
    app.site.required = {{55, 150, 3.0, "Droga wojewódzka nr 123 wraz z rowami odwadn."}};
    const Canvas block = siteReportDrawings(app, 633, 280).at(1);
    expectTextsInside(block);
    std::vector<const CanvasOp*> lines; // the requirement's lines
    for (const CanvasOp& op : block.ops)
        if (op.kind == CanvasOp::TextOut &&
            (op.text.starts_with("55,00–150,00 m (Droga") || (!lines.empty() && op.x == 24)))
            lines.push_back(&op);
    ASSERT_GE(lines.size(), 2u);
    std::string joined = lines[0]->text;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        joined += " " + lines[i]->text;
        EXPECT_EQ(lines[i]->y, lines[i - 1]->y + 18);
    }
    EXPECT_EQ(lines[0]->x, 0);
    EXPECT_EQ(joined, "55,00–150,00 m (Droga wojewódzka nr 123 wraz z rowami odwadn.): wymagane "
                      "3,00 m, najmniejsze 4,900 m w 90,00 m od F – spełnia");
    // The next line stands below the last of them.
    const auto next = std::find_if(block.ops.begin(), block.ops.end(), [](const CanvasOp& op) {
        return op.kind == CanvasOp::TextOut && op.text.starts_with("Najmniejsze przykrycie");
    });
    ASSERT_NE(next, block.ops.end());
    EXPECT_EQ(next->y, lines.back()->y + 18);
}

} // namespace
} // namespace kretos
