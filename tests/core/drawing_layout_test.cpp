// Layout of the scroll box, the picture and the slider from the window's size, a fixed
// picture width, and the profile painted apart from the window.
#include <gtest/gtest.h>

#include "drawing_support.h"
#include "trajectory/profile_drawing.h"

namespace kretos {
namespace {

TEST(DrawingLayout, FollowsTheWindowWithAScrollBarWhenThePictureIsTaller) {
    struct Case {
        int clientWidth, clientHeight;
        int boxHeight, imageHeight, width; // width of the picture, szerRys
    };
    // Default frames: 4 pixels of border, 17 of vertical scroll bar. The picture's height comes
    // from the provisional scale (clientWidth - 9 - 144) / 162.741.
    const Case cases[] = {
        {977, 561, 211, 25 + 61 + 145, 977 - 12 - 4 - 17 - 5}, // 231 > 207: scroll bar
        {977, 900, 550, 25 + 61 + 145, 977 - 12 - 4 - 5},      // fits: no scroll bar
        {1280, 950, 600, 25 + 83 + 145, 1280 - 12 - 4 - 5},
    };
    for (const Case& c : cases) {
        App app;
        app.w.Form1.clientWidth = c.clientWidth;
        app.w.Form1.clientHeight = c.clientHeight;
        RysujTraj(app);
        const WindowState& w = app.w;
        EXPECT_EQ(w.ScrollBox1.geometry.width, c.clientWidth - 12);
        EXPECT_EQ(w.ScrollBox1.geometry.height, c.boxHeight);
        EXPECT_EQ(w.Image1.geometry.height, c.imageHeight) << c.clientWidth;
        EXPECT_EQ(w.Image1.geometry.width, c.width) << c.clientHeight;
        EXPECT_EQ(w.Image1.geometry.left, -2);
        EXPECT_EQ(app.g.szerRys, c.width);
        EXPECT_EQ(app.g.maxSuwaka, c.width - 84);
        EXPECT_EQ(w.TrackBar1.maximum, c.width - 84);
        EXPECT_EQ(w.TrackBar1.geometry.width, c.width - 61);
        EXPECT_DOUBLE_EQ(app.g.skala,
                         (c.width - 144) / (app.g.L2 + app.g.L1 + app.g.L4 + app.g.L5));
    }
}

TEST(DrawingLayout, GuiFramesAreUsed) {
    App app;
    app.scrollBoxFrame = {0, 0, 2, 2};
    app.scrollBarWidth = 12;
    RysujTraj(app); // 977 x 561: the picture is taller than the box
    EXPECT_EQ(app.w.ScrollBox1.clientWidth, 965 - 2 - 12);
    EXPECT_EQ(app.w.ScrollBox1.clientHeight, 211 - 2);
    EXPECT_EQ(app.g.szerRys, 965 - 2 - 12 - 5);
}

TEST(DrawingLayout, FixedDrawingWidthIsExact) {
    for (int W : {814, 1908, 300, 977}) {
        App app;
        setDrawingWidth(app, W);
        RysujTraj(app);
        EXPECT_EQ(app.g.szerRys, W);
        EXPECT_EQ(app.image1.width, W);
        EXPECT_EQ(app.g.maxSuwaka, W - 84);
    }
    // 0 follows the window again.
    App app;
    setDrawingWidth(app, 814);
    setDrawingWidth(app, 0);
    app.w.Form1.clientWidth = 977;
    RysujTraj(app);
    EXPECT_EQ(app.g.szerRys, 939);
}

TEST(DrawingLayout, SliderPositionKeptWithinANarrowerRange) {
    App app;
    testing::recomputeAtWidth(app, 1908);
    app.w.TrackBar1.setPosition(1800);
    testing::recomputeAtWidth(app, 814);
    EXPECT_LE(app.w.TrackBar1.position, 730);
}

bool sameOps(const Canvas& a, const Canvas& b) {
    if (a.ops.size() != b.ops.size() || a.width != b.width || a.height != b.height) return false;
    for (std::size_t i = 0; i < a.ops.size(); ++i) {
        const CanvasOp &p = a.ops[i], &q = b.ops[i];
        if (p.kind != q.kind || p.x != q.x || p.y != q.y || p.x2 != q.x2 || p.y2 != q.y2 ||
            p.value != q.value || !(p.color == q.color) || p.text != q.text)
            return false;
    }
    return true;
}

// DC is never drawn to scale: its length alone changes nothing in the picture.
TEST(DrawingLayout, LengthOfDCAloneChangesNoStroke) {
    App a, b;
    b.w.LE_Traj_L.text = "260,0";
    testing::recomputeAtWidth(a, 814);
    testing::recomputeAtWidth(b, 814);
    ASSERT_NE(a.g.L3, b.g.L3);
    EXPECT_TRUE(sameOps(a.image1, b.image1));
    // A width change moves every coordinate.
    testing::recomputeAtWidth(b, 900);
    EXPECT_FALSE(sameOps(a.image1, b.image1));
}

// The profile painted apart from the window is the window's picture at Image1's size, and it
// depends on the computed values and the obstacles only, not on the window's last layout.
TEST(DrawingLayout, ProfilePaintedApartFromTheWindowIsTheWindowsPicture) {
    App app;
    app.Przeszkody.replace({{4, 60, 0, 0}, {3, 100, 0, 0}, {8, 30, 0, 1}});
    app.w.Form1.clientWidth = 1400;
    app.w.Form1.clientHeight = 900;
    RysujTraj(app);
    const Geometry& image = app.w.Image1.geometry;
    EXPECT_TRUE(
        sameOps(paintProfile(app.g, app.Przeszkody, image.width, image.height), app.image1));

    // At 814 pixels: the worked example's coordinates, at the height the width itself needs
    // (25 + rnd(4.11696 * 12) + 145), whatever the window's layout left in szerRys and skala.
    Globals stale = app.g;
    stale.szerRys = 3;
    stale.skala = -7;
    stale.maxSuwaka = 1;
    const Canvas c = paintProfile(stale, app.Przeszkody, 814);
    EXPECT_EQ(c.width, 814);
    EXPECT_EQ(c.height, 25 + 49 + 145);
    EXPECT_EQ(profileHeight(stale, 814), c.height);
    EXPECT_TRUE(testing::findLine(c, {42, 33}, {145, 53}));   // FE
    EXPECT_TRUE(testing::findLine(c, {772, 25}, {690, 44}));  // AB
    EXPECT_TRUE(testing::findLine(c, {424, 42}, {424, 51}));  // cross at 100 m, 3 m
    EXPECT_FALSE(testing::findLine(c, {166, 62}, {166, 71})); // the deleted one
    EXPECT_EQ(app.g.szerRys, image.width);                    // the window's values untouched
}

} // namespace
} // namespace kretos
