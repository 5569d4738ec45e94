#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "drawing/text_width.h"
#include "pilot/pilot.h"
#include "pilot/pilot_block.h"
#include "pilot/pilot_picture.h"
#include "pilot/survey_text.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

constexpr double kPi = 3.14159265358979323846;
double pitchOf(double degrees) {
    return 100.0 * std::tan(degrees * kPi / 180.0);
}

// The default project (L 200, alfa 13, beta 11, Hwe 12, Hwy 10, L1 20, L5 25, mpg 200). The
// figures below were worked out by hand from the axis's points and radii: FE 25,4709 m long,
// ED 53,5507, DC 37,2586, CB 65,0760, BA 20,5332; 201,8894 m in all.
class PilotTest : public ::testing::Test {
protected:
    App app;
    DesignAxis axis;
    void SetUp() override {
        app.Przeszkody.setUp();
        computeGeometry(app);
        axis = designAxis(app.g);
    }
    // The design's own pitches at every rod joint: the hole the crew is asked to drill.
    std::vector<SurveyJoint> plannedSurvey() const {
        std::vector<SurveyJoint> s;
        for (const PlanRow& r : planPilot(axis, 9.6, 200, false).rows)
            s.push_back({r.md, r.pitchPercent});
        return s;
    }
};

TEST_F(PilotTest, PlanOnEachSegment) {
    const PilotPlan plan = planPilot(axis, 9.6, app.g.mpg, false);
    ASSERT_TRUE(plan.error.empty());
    ASSERT_EQ(plan.rows.size(), 23u); // F, 21 whole rods and the last, short one ending at A
    struct Case {
        int rod;
        const char* segment;
        double md, x, depth, pitchPercent, pitchDegrees, change;
    } cases[] = {
        {1, "FE", 9.6, 9.4225, 1.8375, -19.5011, -11.0348, 0.0},
        {4, "ED", 38.4, 37.7441, 7.0473, -14.6672, -8.3442, 1.9720},
        {5, "ED", 48.0, 47.2646, 8.2767, -11.1677, -6.3722, 1.9720},
        {10, "DC", 96.0, 95.2007, 10.0, 0.0, 0.0, 0.0},
        {15, "CB", 144.0, 143.1576, 8.6615, 9.6949, 5.5375, 1.9178},
        {16, "CB", 153.6, 152.6955, 7.5754, 13.0858, 7.4552, 1.9178},
        {20, "BA", 192.0, 190.3674, 0.2391, 23.2449, 13.0860, 0.0},
        {22, "BA", 201.8894, 200.0, -2.0, 23.2449, 13.0860, 0.0},
    };
    for (const Case& c : cases) {
        const PlanRow& r = plan.rows[static_cast<size_t>(c.rod)];
        EXPECT_EQ(r.rod, c.rod);
        EXPECT_EQ(r.segment, c.segment) << c.rod;
        EXPECT_NEAR(r.md, c.md, 1e-4) << c.rod;
        EXPECT_NEAR(r.x, c.x, 1e-4) << c.rod;
        EXPECT_NEAR(r.depth, c.depth, 1e-4) << c.rod;
        EXPECT_NEAR(r.elevation, -c.depth, 1e-4) << c.rod;
        EXPECT_NEAR(r.pitchPercent, c.pitchPercent, 1e-4) << c.rod;
        EXPECT_NEAR(r.pitchDegrees, c.pitchDegrees, 1e-4) << c.rod;
        EXPECT_NEAR(r.changeDegrees, c.change, 1e-4) << c.rod;
        EXPECT_FALSE(r.tooSharp) << c.rod;
    }
    EXPECT_EQ(plan.tooSharpCount, 0);
}

TEST_F(PilotTest, RigLimitMarksRodsOnATooTightArc) {
    // Arcs of about 280 m: a rod of 9,6 m turns 1,97 deg; with mpg 300 it may turn only 1,83.
    const PilotPlan plan = planPilot(axis, 9.6, 300, false);
    int marked = 0;
    for (const PlanRow& r : plan.rows) {
        if (r.tooSharp) {
            ++marked;
            EXPECT_TRUE(r.segment == "ED" || r.segment == "CB") << r.rod;
        }
    }
    EXPECT_GT(marked, 6);
    EXPECT_EQ(plan.tooSharpCount, marked);
}

TEST_F(PilotTest, BadRodLengths) {
    // A rod far too short would make a count of rods past any integer's range.
    for (double rod : {0.0, -1.0, 20.01, std::nan(""), HUGE_VAL, 1e-300, 5e-324, 0.999}) {
        const PilotPlan plan = planPilot(axis, rod, 200, false);
        EXPECT_EQ(plan.error, "Długość żerdzi musi wynosić od 1 do 20 m.") << rod;
        EXPECT_TRUE(plan.rows.empty());
    }
    EXPECT_EQ(planPilot(axis, 3.0, 200, false).rows.back().md, axisLength(axis));
}

TEST_F(PilotTest, MinimumCurvatureStraightAndCircle) {
    // A constant pitch of -10 %: a straight line.
    std::vector<SurveyJoint> line;
    for (int i = 0; i <= 10; ++i)
        line.push_back({10.0 * i, -10.0});
    PilotCheck c = checkPilot(axis, 200, line, 0.5, 200, app.fmt);
    ASSERT_TRUE(c.error.empty()) << c.error;
    EXPECT_NEAR(c.rows.back().x, 99.5037, 1e-4);
    EXPECT_NEAR(c.rows.back().depth, 9.9504, 1e-4);
    EXPECT_TRUE(std::isnan(c.rows[0].radius1));
    EXPECT_TRUE(std::isinf(c.rows[5].radius1));
    EXPECT_TRUE(std::isinf(c.rows[5].radius3));

    // The pitch turning by 9,6 m / 250 m each rod from -11 deg: a circle of radius 250 m. On it,
    // at s m from F with the slope t = t0 + s / 250 (t0 = -11 deg):
    //   x = 250 (sin t - sin t0), z = 250 (cos t0 - cos t);
    // joint 5 (s = 48): t = 0,0000139 rad, x = 250 (0,0000139 + 0,1908090) = 47,7057,
    // z = 250 (0,9816272 - 1,0000000) = -4,5932, and so on for joints 10 and 20.
    std::vector<SurveyJoint> circle;
    for (int i = 0; i <= 20; ++i)
        circle.push_back({9.6 * i, pitchOf(-11.0 + i * 9.6 / 250.0 * 180.0 / kPi)});
    c = checkPilot(axis, 200, circle, 0.5, 200, app.fmt);
    ASSERT_TRUE(c.error.empty()) << c.error;
    const struct {
        size_t joint;
        double x, z;
    } onCircle[] = {{5, 47.7057, -4.5932}, {10, 95.4113, 0.0013}, {20, 183.8736, 35.7467}};
    for (const auto& p : onCircle) {
        EXPECT_NEAR(c.rows[p.joint].x, p.x, 1e-4) << p.joint;
        EXPECT_NEAR(c.rows[p.joint].elevation, p.z, 1e-4) << p.joint;
        EXPECT_NEAR(c.rows[p.joint].radius1, 250.0, 1e-6) << p.joint;
        EXPECT_NEAR(c.rows[p.joint].radius3, 250.0, 1e-6) << p.joint;
    }
    EXPECT_TRUE(std::isnan(c.rows[2].radius3));
}

TEST_F(PilotTest, ThreeRodRadius) {
    // Pitches of 0, 1, 3 and 6 deg 10 m apart: 30 m / 6 deg over three rods, 10 m / 3 deg over
    // the last.
    const std::vector<SurveyJoint> s{{0, 0}, {10, pitchOf(1)}, {20, pitchOf(3)}, {30, pitchOf(6)}};
    const PilotCheck c = checkPilot(axis, 200, s, 0.5, 200, app.fmt);
    ASSERT_EQ(c.rows.size(), 4u);
    EXPECT_NEAR(c.rows[3].radius3, 286.4789, 1e-4);
    EXPECT_NEAR(c.rows[3].radius1, 190.9859, 1e-4);
    EXPECT_FALSE(c.rows[3].radiusFails); // the verdict takes the three-rod radius
    const PilotCheck tight = checkPilot(axis, 200, s, 0.5, 300, app.fmt);
    EXPECT_TRUE(tight.rows[3].radiusFails);
    // (This flat start also strays from the design: those failures are listed too.)
    EXPECT_NE(std::find(tight.failures.begin(), tight.failures.end(),
                        "Punkt pomiaru 3 (MD 30,00 m): promień na trzech żerdziach 286,5 m "
                        "mniejszy od minimalnego 300,0 m."),
              tight.failures.end());
}

TEST_F(PilotTest, TheDesignDrilledPasses) {
    const PilotCheck c = checkPilot(axis, 200, plannedSurvey(), 0.5, 200, app.fmt);
    ASSERT_TRUE(c.error.empty()) << c.error;
    EXPECT_TRUE(c.verdictGiven);
    EXPECT_EQ(c.verdict, "Pilot zgodny z projektem");
    EXPECT_TRUE(c.failures.empty());
    EXPECT_LT(c.exitDistance, 0.05);
    for (const CheckRow& r : c.rows)
        if (std::isfinite(r.deviation)) {
            EXPECT_LT(std::abs(r.deviation), 0.05) << r.md;
        }
}

TEST_F(PilotTest, ADeviationBeyondTheTolerance) {
    // Rods 1 to 4 drilled 5 % shallower than planned, then as planned: the hole runs about
    // 1,9 m above the design from there on.
    std::vector<SurveyJoint> s = plannedSurvey();
    for (size_t i = 1; i <= 4; ++i)
        s[i].pitch += 5.0;
    const PilotCheck c = checkPilot(axis, 200, s, 0.5, 200, app.fmt);
    EXPECT_EQ(c.verdict, "Pilot niezgodny z projektem");
    EXPECT_FALSE(c.rows[1].deviationFails);
    EXPECT_NEAR(c.rows[1].deviation, 0.2400, 0.01); // half a rod's 5 % on average
    EXPECT_TRUE(c.rows[3].deviationFails);
    EXPECT_TRUE(c.rows[10].deviationFails);
    bool named = false;
    for (const std::string& f : c.failures)
        named = named || f.starts_with("Punkt pomiaru 3 (MD 28,80 m): odchyłka od projektu");
    EXPECT_TRUE(named);
    EXPECT_TRUE(c.failures.back().starts_with("Wyjście:"));
}

TEST_F(PilotTest, ASurveyEndingShortOfA) {
    std::vector<SurveyJoint> s = plannedSurvey();
    s.resize(19); // the last joint at MD 172,8 m, on CB
    const PilotCheck c = checkPilot(axis, 200, s, 0.5, 200, app.fmt);
    EXPECT_EQ(c.verdict, "Pilot niezgodny z projektem");
    ASSERT_EQ(c.failures.size(), 1u);
    // MD 172,8 m lies on CB, 172,8 - (25,4709 + 53,5507 + 37,2586) = 56,5198 m past C, an angle
    // of 56,5198 / 286,8139 = 0,197061 rad round the arc from C (115,4809; -10): the point
    // (115,4809 + 286,8139 sin 0,197061; -10 + 286,8139 (1 - cos 0,197061))
    // = (171,6356; -4,4491), and from there to A (200; 2) sqrt(28,3644^2 + 6,4491^2) = 29,0883 m.
    // The survey's minimum-curvature path keeps within 5 cm of the design (TheDesignDrilledPasses).
    EXPECT_NEAR(c.exitDistance, 29.0883, 0.05);
    EXPECT_TRUE(c.failures[0].starts_with("Wyjście: ostatni punkt pomiaru (MD 172,80 m"));
}

TEST_F(PilotTest, GivenDepthsAreShownAndFlagged) {
    std::vector<SurveyJoint> s{{0, -19.5}, {9.6, -19.5, 1.90}, {19.2, -19.5, 3.40}};
    const PilotCheck c = checkPilot(axis, 200, s, 0.5, 200, app.fmt);
    EXPECT_FALSE(c.rows[1].depthFlagged); // 1,90 against 1,84
    EXPECT_TRUE(c.rows[2].depthFlagged);  // 3,40 against 3,67
    ASSERT_EQ(c.notes.size(), 1u);
}

TEST_F(PilotTest, BadSurveys) {
    const struct {
        std::vector<SurveyJoint> survey;
        const char* message;
    } cases[] = {
        {{{0, 0}, {10, 1}, {10, 2}},
         "Długości pomiarowe muszą rosnąć: wiersz 3 (MD 10,00 m) nie leży dalej niż wiersz 2 "
         "(MD 10,00 m)."},
        {{{0, 0}, {10, 95}}, "Wiersz 2: nachylenie 95,00 % poza zakresem od -90 % do 90 %."},
        {{{0, 0}, {10, -90.5}}, "Wiersz 2: nachylenie -90,50 % poza zakresem od -90 % do 90 %."},
        {{{5, 0}, {10, 0}},
         "Pomiar musi zaczynać się w punkcie F: pierwszy wiersz ma mieć długość pomiarową 0 "
         "(ma 5,00 m)."},
        {{{0, 0}, {HUGE_VAL, 0}}, "Wiersz 2: wartość nieskończona lub nieokreślona."},
        {{{0, 0}, {10, std::nan("")}}, "Wiersz 2: wartość nieskończona lub nieokreślona."},
    };
    for (const auto& c : cases) {
        const PilotCheck check = checkPilot(axis, 200, c.survey, 0.5, 200, app.fmt);
        EXPECT_EQ(check.error, c.message);
        EXPECT_TRUE(check.rows.empty());
        EXPECT_FALSE(check.verdictGiven);
    }
    std::vector<SurveyJoint> many(2001);
    for (size_t i = 0; i < many.size(); ++i)
        many[i].md = static_cast<double>(i);
    EXPECT_EQ(surveyError(many), "Pomiar może mieć najwyżej 2000 punktów (jest 2001).");
    many.pop_back();
    EXPECT_EQ(surveyError(many), "");
    EXPECT_EQ(checkPilot(axis, 200, {{0, 0}, {10, 0}}, 0, 200, app.fmt).error,
              "Dopuszczalna odchyłka musi być większa od 0 i nie większa niż 10 m.");
}

TEST_F(PilotTest, NoVerdictForAnImpossibleDesign) {
    app.w.LE_prostyL1.text = "200,0"; // BA longer than FA: a negative sag and DC
    computeGeometry(app);
    const DesignAxis bad = designAxis(app.g);
    const PilotCheck c = checkPilot(bad, app.g.L, {{0, 0}, {10, 0}}, 0.5, 200, app.fmt);
    EXPECT_FALSE(c.verdictGiven);
    EXPECT_NE(c.verdict, "Pilot zgodny z projektem");
}

TEST_F(PilotTest, CoverOfTheRequiredStretchesWithSiteData) {
    // F at 100,00 m n.p.m., the ground straight to A at 102,00; the bottom DC at 90,00.
    app.site.entryElevation = 100.0;
    app.site.required = {{80, 120, 11.0, "droga"}};
    app.pilot.survey = plannedSurvey();
    PilotResult r = computePilot(app);
    EXPECT_TRUE(r.plan.absoluteElevations);
    EXPECT_NEAR(r.plan.rows[10].elevation, 90.0, 1e-4);
    EXPECT_NEAR(r.plan.rows[10].depth, 10.0, 1e-4);
    EXPECT_EQ(r.check.verdict, "Pilot niezgodny z projektem");
    // Joints 9 to 12 lie between 80 and 120 m; at joint 10 (x 95,20) the ground is 100,95 and
    // the design's crown 90 + 0,1731 / 2: a cover of 10,8656 m, on the drilled hole (a few
    // millimetres below the design there) 10,86. At joint 12 (x 114,42) the ground has risen
    // to 101,14: 11,06 m, enough.
    ASSERT_EQ(r.check.failures.size(), 3u);
    EXPECT_EQ(r.check.failures[1], "Punkt pomiaru 10 (MD 96,00 m): przykrycie 10,86 m mniejsze "
                                   "od wymaganego 11,00 m (droga).");
    EXPECT_TRUE(r.check.rows[10].coverFails);
    app.site.required[0].cover = 10.0;
    r = computePilot(app);
    EXPECT_EQ(r.check.verdict, "Pilot zgodny z projektem");
}

TEST(SurveyText, PastedAndCsvRows) {
    const struct {
        std::string text;
        size_t joints;
        double md1, pitch1, depth1;
    } cases[] = {
        {"0\t-19,5\n9,6\t-19,5\t1,84\n", 2, 9.6, -19.5, 1.84},
        {"MD [m];Nachylenie [%];Głębokość\r\n0;-19.5;\r\n9.6;-19.5;\r\n\r\n", 2, 9.6, -19.5, NAN},
        {"\xEF\xBB\xBF"
         "0;-19,5\n9,6;-18\n",
         2, 9.6, -18, NAN},
    };
    for (const auto& c : cases) {
        const SurveyText t = readSurveyJointsFile(c.text);
        ASSERT_TRUE(t.error.empty()) << t.error;
        ASSERT_EQ(t.joints.size(), c.joints);
        EXPECT_EQ(t.joints[1].md, c.md1);
        EXPECT_EQ(t.joints[1].pitch, c.pitch1);
        if (std::isnan(c.depth1)) {
            EXPECT_TRUE(std::isnan(t.joints[1].depth));
        } else {
            EXPECT_EQ(t.joints[1].depth, c.depth1);
        }
    }
    // A header saved in Windows-1250 ("Głębokość": ł 0xB3, ę 0xEA, ś 0x9C, ć 0xE6).
    const SurveyText cp1250 = readSurveyJointsFile("MD;G\xB3\xEA"
                                                   "boko\x9C\xE6\n0;-19,5\n9,6;-18;1,8\n");
    ASSERT_EQ(cp1250.joints.size(), 2u) << cp1250.error;
    EXPECT_EQ(cp1250.joints[1].depth, 1.8);
    const struct {
        std::string text, message;
    } bad[] = {
        {"MD;pitch\n0;0\n10;abc\n", "Wiersz 3: „abc” nie jest liczbą skończoną."},
        {"0;0\n10\n", "Wiersz 2: oczekiwano dwóch lub trzech liczb (długość pomiarowa [m], "
                      "nachylenie [%], głębokość [m] opcjonalnie) rozdzielonych tabulatorem lub "
                      "średnikiem, a jest 1."},
        {"", "Brak danych: plik lub schowek jest pusty."},
        {"MD;pitch\n", "Brak punktów: żaden wiersz nie zawiera liczb."},
        {"0;0\n10;0;1;2\n", "Wiersz 2: oczekiwano dwóch lub trzech liczb (długość pomiarowa [m], "
                            "nachylenie [%], głębokość [m] opcjonalnie) rozdzielonych tabulatorem "
                            "lub średnikiem, a jest 4."},
        {"0;0\n10;1e999\n", "Wiersz 2: „1e999” nie jest liczbą skończoną."},
        {"0 0\n1 000,5 1\n", "Wiersz 2: „1 000,5” to liczba z odstępem w środku; rozdziel "
                             "liczby tabulatorem lub średnikiem, a części tysięcy zapisz bez "
                             "odstępu."},
        {"0;-19,5\n", "Pomiar musi mieć co najmniej dwa punkty (pierwszy w punkcie F)."},
        {"0;0\n1e6;0\n", "Wiersz 2: długość pomiarowa 1000000,00 m poza zakresem od 0 do "
                         "100 000 m."},
    };
    for (const auto& c : bad) {
        const SurveyText t = parseSurveyText(c.text);
        EXPECT_EQ(t.error, c.message);
        EXPECT_TRUE(t.joints.empty());
    }
}

TEST(PilotBlock, SurvivesSaveAndReopenAndDefaultsKeepTheBytes) {
    PilotSettings s;
    s.rodLength = 4.5;
    s.tolerance = 0.3;
    s.survey = {{0, -19.5}, {4.5, -18.25, 0.87}, {9.0, -17.0 / 3.0}};
    const auto back = pilotFromBlock(pilotBlockLines(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);
    App app;
    app.Przeszkody.setUp();
    EXPECT_FALSE(pilotBlockStore(app)); // defaults: no block at all
    const std::string plain = projectText(collectProject(app));
    EXPECT_EQ(plain.find("[KRETOS"), std::string::npos);
    app.pilot = s;
    const std::string text = projectText(collectProject(app));
    EXPECT_TRUE(text.starts_with(plain));
    EXPECT_EQ(text.substr(plain.size()),
              "[KRETOS pilot]\r\n5\r\n4.5\r\n0.3\r\n0;-19.5;\r\n4.5;-18.25;0.87\r\n"
              "9;-5.666666666666667;\r\n");
    const auto data = parseProject(text);
    ASSERT_TRUE(data);
    App reopened;
    reopened.Przeszkody.setUp();
    applyProject(reopened, *data);
    EXPECT_EQ(reopened.pilot, s);
    for (const std::vector<std::string>& lines : {std::vector<std::string>{"9.6"},
                                                  {"0", "0.5"},
                                                  {"9.6", "0.5", "0;0;", "0;1;"},
                                                  {"9.6", "0.5", "0;x;"},
                                                  {"9.6", "0.5", "0;0"}})
        EXPECT_FALSE(pilotBlockValid(lines)) << lines.size();
    pilotBlockApply(app, nullptr);
    EXPECT_EQ(app.pilot, PilotSettings{});
}

TEST(PilotBlock, BesideTheSiteBlockBothComeBack) {
    App app;
    app.Przeszkody.setUp();
    app.site.entryElevation = 101.37;
    app.site.survey = {{0, 101.37}, {100, 99.5}, {200, 103.0}};
    app.site.required = {{80, 120, 3.0, "koryto rzeki"}};
    app.pilot.rodLength = 3.0;
    app.pilot.survey = {{0, -19.5}, {3.0, -19.0, 0.6}};
    const std::string text = projectText(collectProject(app));
    const auto site = text.find("[KRETOS teren]"), pilot = text.find("[KRETOS pilot]");
    ASSERT_NE(site, std::string::npos);
    ASSERT_NE(pilot, std::string::npos);
    EXPECT_LT(site, pilot); // in the order of the blocks' table
    const auto data = parseProject(text);
    ASSERT_TRUE(data);
    App reopened;
    reopened.Przeszkody.setUp();
    applyProject(reopened, *data);
    EXPECT_EQ(reopened.pilot, app.pilot);
    EXPECT_EQ(reopened.site, app.site);
}

TEST_F(PilotTest, PictureMarksFailingJoints) {
    app.pilot.survey = plannedSurvey();
    for (size_t i = 1; i <= 4; ++i)
        app.pilot.survey[i].pitch += 5.0;
    // Without site data the picture of its own; with it the site's to-scale picture, the ground
    // drawn in its brown, the hole over the design.
    for (const bool site : {false, true}) {
        if (site) app.site.entryElevation = 100.0;
        const PilotResult r = computePilot(app);
        ASSERT_TRUE(r.check.error.empty());
        const Canvas c = pilotPicture(r, app.fmt, 800, 400);
        int labels = 0, title = 0, brown = 0;
        for (const CanvasOp& op : c.ops) {
            labels += op.kind == CanvasOp::TextOut && op.text == "3";
            title += op.kind == CanvasOp::TextOut &&
                     op.text == "Pilot wykonany na tle trajektorii projektowej";
            brown += op.kind == CanvasOp::PenColor && op.color == Rgb{140, 90, 40};
        }
        EXPECT_EQ(labels, 1) << site;
        EXPECT_EQ(title, site ? 0 : 1);
        EXPECT_EQ(brown > 0, site);
        EXPECT_LE(c.height, 400);
    }
}

// A remark wider than its column ("promień odchyłka przykrycie ...") used to run off the page:
// it goes on in more lines of its cell, the row as much taller; a short one keeps its row.
TEST(PilotTable, ALongRemarkGoesOnInItsCell) {
    PilotCheck check;
    CheckRow all;
    all.radiusFails = all.deviationFails = all.coverFails = all.depthFlagged = true;
    CheckRow one;
    one.deviationFails = true;
    check.rows = {all, one};
    const Canvas t = pilotCheckTable(check, FormatSettings{}, 633, 0, 2);
    int px = 0;
    std::vector<const CanvasOp*> remark; // the texts at the remark column's left edge
    for (const CanvasOp& op : t.ops) {
        if (op.kind == CanvasOp::FontSize) px = op.value;
        if (op.kind != CanvasOp::TextOut) continue;
        EXPECT_LE(op.x + textWidth(op.text, px), t.width) << op.text;
        if (op.x >= 550 && op.y > 34) remark.push_back(&op);
    }
    ASSERT_GE(remark.size(), 3u);
    std::string joined;
    for (std::size_t i = 0; i + 1 < remark.size(); ++i) {
        joined += (i ? " " : "") + remark[i]->text;
        if (i > 0) {
            EXPECT_EQ(remark[i]->y, remark[i - 1]->y + 18);
        }
    }
    EXPECT_EQ(joined, "promień odchyłka przykrycie głęb. > 0,20");
    // The second row starts below the first's last line and keeps one line.
    EXPECT_EQ(remark.back()->text, "odchyłka ");
    EXPECT_EQ(remark.back()->y, remark[remark.size() - 2]->y + 18);
    EXPECT_EQ(t.height, 34 + 18 * static_cast<int>(remark.size()) + 4);
}

} // namespace
} // namespace kretos
