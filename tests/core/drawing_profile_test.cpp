// The profile picture of the default crossing, checked against its worked figures for a picture
// 814 pixels wide.
#include <gtest/gtest.h>

#include <cmath>

#include "drawing_support.h"

namespace kretos {
namespace {

using testing::findLine;
using testing::findText;
using testing::Point;
using testing::Stroke;

constexpr Rgb kProfile{227, 135, 71};
constexpr Rgb kGreen{0, 128, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0};

class DefaultProfile : public ::testing::Test {
protected:
    void SetUp() override { testing::recomputeAtWidth(app, 814); }
    App app;
};

TEST_F(DefaultProfile, ScaleAndDrawingValues) {
    const Globals& g = app.g;
    EXPECT_NEAR(g.L2 + g.L1 + g.L4 + g.L5, 162.741, 5e-4);
    EXPECT_NEAR(g.skala, 4.11696, 5e-6);
    EXPECT_EQ(g.szerRys, 814);
    EXPECT_EQ(g.maxSuwaka, 730);
    EXPECT_EQ(app.w.TrackBar1.maximum, 730);
    EXPECT_EQ(app.w.TrackBar1.geometry.width, 814 - 61);
    EXPECT_EQ(app.w.Image1.geometry.width, 814);
    EXPECT_EQ(app.image1.width, 814);
    // The height follows the provisional scale from the window's width: the window is sized so
    // that the picture is 814 wide, i.e. W1 = 826 and S1 = 682 / 162.741.
    EXPECT_EQ(app.w.Image1.geometry.height, 25 + 50 + 145);
    EXPECT_EQ(app.image1.height, app.w.Image1.geometry.height);
}

// Each characteristic point shows in a stroke that starts or ends on it.
TEST_F(DefaultProfile, CharacteristicPoints) {
    const Canvas& c = app.image1;
    // xE = 145, yE = 53, yDno = 74: extension line at E.
    EXPECT_TRUE(findLine(c, {145, 58}, {145, 159}));
    // xD = 364 and xCa = xC = 424: extension lines at D and C.
    EXPECT_TRUE(findLine(c, {364, 79}, {364, 159}));
    EXPECT_TRUE(findLine(c, {424, 79}, {424, 159}));
    // xBa = 690, yB = 44: extension line at B.
    EXPECT_TRUE(findLine(c, {690, 49}, {690, 159}));
    // F at 42 on yF = 33, A at xA = 772 on yA = 25.
    EXPECT_TRUE(findLine(c, {42, 38}, {42, 194}));
    EXPECT_TRUE(findLine(c, {772, 30}, {772, 194}));
    // Straight FE and straight AB (from xAl = 772 to xBl = 690), thick, in the profile colour.
    for (auto [a, b] :
         {std::pair{Point{42, 33}, Point{145, 53}}, std::pair{Point{772, 25}, Point{690, 44}}}) {
        auto s = findLine(c, a, b);
        ASSERT_TRUE(s) << a.x << "," << a.y;
        EXPECT_EQ(s->color, kProfile);
        EXPECT_EQ(s->width, 3);
    }
}

TEST_F(DefaultProfile, ArcsOneVertexPerColumn) {
    const auto all = testing::strokes(app.image1);
    // Arc ED: from E at (145, 53), 220 columns down to D.
    const Stroke* ed = nullptr;
    const Stroke* cb = nullptr;
    for (const Stroke& s : all) {
        if (s.points.size() > 2 && s.points[0] == Point{145, 53}) ed = &s;
        if (s.points.size() > 2 && s.points[0] == Point{424, 74}) cb = &s;
    }
    ASSERT_NE(ed, nullptr);
    ASSERT_NE(cb, nullptr);
    EXPECT_EQ(ed->points.size(), 1u + 220u);
    EXPECT_EQ(ed->points[1], (Point{145, 53}));
    EXPECT_EQ(ed->points.back(), (Point{364, 74}));
    EXPECT_EQ(cb->points.size(), 1u + 266u);
    EXPECT_EQ(cb->points[1].x, 425);
    EXPECT_EQ(cb->points.back(), (Point{690, 44}));
    for (const Stroke* s : {ed, cb}) {
        EXPECT_EQ(s->color, kProfile);
        EXPECT_EQ(s->width, 3);
        for (std::size_t i = 2; i < s->points.size(); ++i)
            ASSERT_EQ(s->points[i].x, s->points[i - 1].x + 1);
    }
    // The arcs are monotonic: ED descends towards D, CB rises towards B.
    for (std::size_t i = 2; i < ed->points.size(); ++i)
        EXPECT_GE(ed->points[i].y, ed->points[i - 1].y);
    for (std::size_t i = 2; i < cb->points.size(); ++i)
        EXPECT_LE(cb->points[i].y, cb->points[i - 1].y);
}

TEST_F(DefaultProfile, GroundLevelsGapAndBreakSymbol) {
    const Canvas& c = app.image1;
    // Each level stops at its own dashed break line (xD + 27 and xD + 33).
    auto entry = findLine(c, {0, 33}, {391, 33});
    auto exit = findLine(c, {397, 25}, {814, 25});
    ASSERT_TRUE(entry && exit);
    EXPECT_EQ(entry->color, kGreen);
    EXPECT_EQ(exit->color, kGreen);
    // The bottom is interrupted for 8 pixels around the gap's middle.
    auto left = findLine(c, {364, 74}, {390, 74});
    auto right = findLine(c, {398, 74}, {424, 74});
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->width, 3);
    EXPECT_EQ(right->color, kProfile);
    for (int x : {391, 397}) {
        auto dash = findLine(c, {x, 18}, {x, 82});
        ASSERT_TRUE(dash) << x;
        EXPECT_TRUE(dash->dashed);
        EXPECT_EQ(dash->width, 1);
        EXPECT_EQ(dash->color, kBlack);
    }
    // Only the break symbol is dashed.
    int dashed = 0;
    for (const Stroke& s : testing::strokes(c))
        dashed += s.dashed;
    EXPECT_EQ(dashed, 2);
}

TEST_F(DefaultProfile, DimensionLinesAndTicks) {
    const Canvas& c = app.image1;
    EXPECT_TRUE(findLine(c, {37, 154}, {777, 154})); // segment dimension line
    EXPECT_TRUE(findLine(c, {37, 189}, {777, 189})); // overall dimension line
    for (int x : {42, 772, 145, 364, 690, 424})
        EXPECT_TRUE(findLine(c, {x - 3, 157}, {x + 4, 150})) << x;
    for (int x : {42, 772})
        EXPECT_TRUE(findLine(c, {x - 3, 192}, {x + 4, 185})) << x;
    EXPECT_TRUE(findLine(c, {796, 21}, {796, 79})); // HC
    EXPECT_TRUE(findLine(c, {17, 29}, {17, 79}));   // HD
    EXPECT_TRUE(findLine(c, {767, 74}, {802, 74})); // foot of HC
    EXPECT_TRUE(findLine(c, {47, 74}, {12, 74}));   // foot of HD
}

TEST_F(DefaultProfile, LettersNamesAndFonts) {
    struct Expected {
        const char* text;
        int x, y, size;
        bool bold;
    };
    const Expected expected[] = {
        {"F", 38, 15, 13, true},
        {"A", 767, 7, 13, true},
        {"B", 686, 160, 13, true},
        {"D", 359, 160, 13, true},
        {"E", 140, 160, 13, true},
        {"C", 420, 160, 13, true},
        {"L5", 88, 139, 11, false},
        {"L4", 249, 139, 11, false},
        {"L1", 726, 139, 11, false},
        {"L2", 552, 139, 11, false},
        {"L3", 388, 139, 11, false},
        {"L", 405, 174, 11, false},
        {"Punkt wejścia", 10, 197, 11, false},
        {"Punkt wyjścia", 731, 197, 11, false},
        {"Poziom wejścia", 62, 19, 11, false},
        {"Poziom wyjścia", 680, 11, 11, false},
        {"HC", 779, 44, 11, false},
        {"HD", 21, 48, 11, false},
    };
    for (const Expected& e : expected) {
        auto t = findText(app.image1, e.text);
        ASSERT_TRUE(t) << e.text;
        EXPECT_EQ(t->x, e.x) << e.text;
        EXPECT_EQ(t->y, e.y) << e.text;
        EXPECT_EQ(t->size, e.size) << e.text;
        EXPECT_EQ(t->bold, e.bold) << e.text;
    }
}

TEST_F(DefaultProfile, ClearedWhiteFirstAndMarkerPicture) {
    const auto& ops = app.image1.ops;
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, CanvasOp::BrushColor);
    EXPECT_EQ(ops[0].color, (Rgb{255, 255, 255}));
    EXPECT_EQ(ops[1].kind, CanvasOp::FillRect);
    EXPECT_EQ(ops[1].x, -2);
    EXPECT_EQ(ops[1].x2, 814);
    EXPECT_EQ(ops[1].y2, app.image1.height);

    auto marker = findLine(app.imageKreska, {0, 0}, {0, 100});
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->color, (Rgb{0, 0, 255}));
    // Repainting does not grow either list.
    const auto sizes = std::pair{app.image1.ops.size(), app.imageKreska.ops.size()};
    const auto generation = app.image1Generation;
    RysujTraj(app);
    EXPECT_EQ(std::pair(app.image1.ops.size(), app.imageKreska.ops.size()), sizes);
    EXPECT_EQ(app.image1Generation, generation + 1);
}

TEST_F(DefaultProfile, MarkerHangsFromTheLevelOfItsHalf) {
    // Slider at 0: from the entry level (yF = 33) down to the segment dimension line.
    EXPECT_EQ(app.w.Image_Kreska.geometry.top, app.w.Image1.geometry.top + 33);
    EXPECT_EQ(app.w.Image_Kreska.geometry.height, 41 + 80);
    // From rnd(S * (L5 + L4) + 30) = 352 on: from the exit level.
    // (The painting alone: a full recomputation would bring the probe back to its distance.)
    app.w.TrackBar1.setPosition(351);
    drawProfile(app);
    EXPECT_EQ(app.w.Image_Kreska.geometry.top, app.w.Image1.geometry.top + 33);
    app.w.TrackBar1.setPosition(352);
    drawProfile(app);
    EXPECT_EQ(app.w.Image_Kreska.geometry.top, app.w.Image1.geometry.top + 25);
    EXPECT_EQ(app.w.Image_Kreska.geometry.height, 49 + 80);
}

TEST(ProfileLevels, DeeperEntryAndEqualDepths) {
    struct Case {
        const char* hwe;
        const char* hwy;
        int yF, yA;
    };
    // With Hwy > Hwe the entry level is on top and the exit level rnd(S * (Hwy - Hwe)) lower.
    for (Case c : {Case{"10,0", "12,0", 25, 0}, Case{"11,0", "11,0", 25, 25}}) {
        App app;
        app.w.LE_Traj_Hwe.text = c.hwe;
        app.w.LE_Traj_Hwy.text = c.hwy;
        testing::recomputeAtWidth(app, 814);
        const Globals& g = app.g;
        const int yA = c.yA ? c.yA : 25 + static_cast<int>(std::nearbyint(g.skala * 2.0));
        const int xD = 42 + static_cast<int>(std::nearbyint(g.skala * (g.L5 + g.L4)));
        EXPECT_TRUE(findLine(app.image1, {0, c.yF}, {xD + 27, c.yF})) << c.hwe;
        EXPECT_TRUE(findLine(app.image1, {xD + 33, yA}, {814, yA})) << c.hwe;
        // The letters F and A stand above their levels.
        EXPECT_EQ(findText(app.image1, "F")->y, c.yF - 18);
        EXPECT_EQ(findText(app.image1, "A")->y, yA - 18);
    }
}

TEST(ProfileObstacles, MappingOntoThePictureAndTheGapEdges) {
    App app;
    testing::recomputeAtWidth(app, 814);
    const Globals& g = app.g;
    const double middle = g.L4 + g.L5 + g.L3 / 2;
    const double endDC = g.L4 + g.L5 + g.L3;
    struct Case {
        double odleg, zagl;
        int x, y;
    };
    const Case cases[] = {
        {60, 4, 289, 50},      // on ED
        {80, 3, 364, 46},      // first half of DC: left edge of the gap
        {middle, 3, 364, 46},  // the exact middle counts as the first half
        {100, 3, 424, 46},     // second half of DC: right edge
        {endDC, 3, 424, 46},   // the end of DC: right edge
        {190, 0, 731, 33},     // on BA, measured back from A
        {-10, 0, 42 - 41, 33}, // before F
    };
    std::vector<Obstacle> list;
    for (const Case& c : cases)
        list.push_back({c.zagl, c.odleg, 0, 0});
    list.push_back({5, 30, 0, 1.0}); // deleted: never painted
    app.Przeszkody.replace(list);
    RysujTraj(app);

    const auto all = testing::strokes(app.image1);
    for (const Case& c : cases) {
        auto v = findLine(app.image1, {c.x, c.y - 4}, {c.x, c.y + 5});
        auto h = findLine(app.image1, {c.x - 4, c.y}, {c.x + 5, c.y});
        ASSERT_TRUE(v && h) << c.odleg;
        EXPECT_EQ(v->color, kRed);
        EXPECT_EQ(v->width, 1);
        // Crosses come before the profile, which may paint over them.
        EXPECT_LT(v->firstOp, findLine(app.image1, {42, 33}, {145, 53})->firstOp);
    }
    // Two strokes for each live obstacle, none for the deleted one at (166, 54).
    int red = 0;
    for (const Stroke& s : all)
        red += s.color == kRed;
    EXPECT_EQ(red, 2 * static_cast<int>(std::size(cases)));
    EXPECT_FALSE(findLine(app.image1, {166, 50}, {166, 59}));
}

} // namespace
} // namespace kretos
