// Degenerate geometries: the picture and the probe always finish, with a bounded display list,
// a picture of sane size and coordinates an int and a painter can take.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>

#include "drawing_support.h"
#include "math/errors.h"
#include "trajectory/probe.h"

namespace kretos {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Fault {
    const char* name;
    std::function<void(App&)> apply;
};

// Every fault starts from the default profile at W = 814 and changes the stored values the
// painting and the probe read.
const Fault kFaults[] = {
    {"sum of lengths zero", [](App& a) { a.g.L1 = a.g.L2 = a.g.L4 = a.g.L5 = 0; }},
    {"sum of lengths negative",
     [](App& a) {
         a.g.L2 = -300;
         a.g.pgwe = -1000;
     }},
    {"sum of lengths no number", [](App& a) { a.g.L2 = kNaN; }},
    {"sum of lengths infinite",
     [](App& a) {
         a.g.L4 = kInf;
         a.g.pgwy = kInf;
     }},
    {"radii round to zero pixels",
     [](App& a) {
         a.g.pgwy = 0.05;
         a.g.pgwe = -0.05;
     }},
    {"radius shorter than its run",
     [](App& a) {
         a.g.pgwy = 5;
         a.g.pgwe = 3;
     }},
    {"millions of ED columns",
     [](App& a) { a.g.L1 = 0.001, a.g.L5 = 0, a.g.L4 = 1000, a.g.L2 = -999.9995; }},
    {"millions of CB columns",
     [](App& a) { a.g.L1 = 0.001, a.g.L5 = 0, a.g.L2 = 1000, a.g.L4 = -999.9995; }},
    {"huge depth", [](App& a) { a.g.Hmax = a.g.Hwe = 1e6; }},
    {"depths no number", [](App& a) { a.g.Hmax = a.g.Hwe = a.g.Hwy = kNaN; }},
    {"negative depths", [](App& a) { a.g.Hmax = a.g.Hwe = -3, a.g.Hwy = -5; }},
    {"obstacles far away",
     [](App& a) {
         a.Przeszkody.replace({{1e300, 1e300, 0, 0},
                               {-1e300, -1e300, 0, 0},
                               {kNaN, kNaN, 0, 0},
                               {kInf, -kInf, 0, 0},
                               {3, 1e9, 1, 0},
                               {3, 1e9, 0, 0}});
     }},
    {"tiny window", [](App& a) { setDrawingWidth(a, 1); }},
};

void expectSane(const App& app, const char* name) {
    const Canvas& c = app.image1;
    EXPECT_LE(c.height, 20000) << name;
    EXPECT_LE(c.width, 20000) << name;
    EXPECT_LE(app.w.Image_Kreska.geometry.height, 20000) << name;
    // Two arcs of at most a picture's width each, plus the fixed elements and the crosses.
    EXPECT_LT(c.ops.size(), 2 * (static_cast<std::size_t>(c.width) + 3) + 400) << name;
    // Each rounded pixel value is kept within a million; a coordinate adds at most a few.
    for (const CanvasOp& op : c.ops) {
        ASSERT_LE(std::abs(op.x), 4000000) << name;
        ASSERT_LE(std::abs(op.y), 4000000) << name;
    }
}

// A probe step either finishes, showing numbers only, or stops with the error a value that is
// no finite number raises (as a computation does); it never shows INF or NAN.
void finishesOrStops(App& app, const std::function<void()>& step, const std::string& where) {
    try {
        step();
    } catch (const KretosError&) {
    }
    for (const Control* c : {&app.w.E_odlgPokaz, &app.w.E_ZaglOsiPrzew, &app.w.E_ZaglPrzeszkody})
        EXPECT_EQ(c->text.find_first_of("IN"), std::string::npos) << where << ": " << c->text;
}

TEST(DrawingFaults, EveryGeometryFinishesBounded) {
    for (const Fault& f : kFaults) {
        App app;
        testing::recomputeAtWidth(app, 814);
        f.apply(app);
        ASSERT_NO_THROW(drawProfile(app)) << f.name;
        expectSane(app, f.name);

        // The probe and its re-synchronisation stay defined wherever the slider is.
        const int M = app.w.TrackBar1.maximum;
        for (int p : {0, 1, M / 4, M / 2, M - 1, M}) {
            app.w.TrackBar1.setPosition(p);
            const std::string where = std::string(f.name) + " p=" + std::to_string(p);
            finishesOrStops(
                app, [&] { PokazTraj(app); }, where);
            finishesOrStops(
                app, [&] { resyncProbe(app); }, where);
            finishesOrStops(
                app, [&] { B_NastepnaPrzeszClick(app); }, where);
        }
        finishesOrStops(
            app, [&] { B_UsunPrzeszkClick(app); }, f.name);
        finishesOrStops(
            app, [&] { B_WprowadzPrzeszkClick(app); }, f.name);
    }
}

// Degenerate arcs still end where the formulas put them; the arcsine argument is clamped.
TEST(DrawingFaults, ArcWithTooSmallARadiusStaysOnThePicture) {
    App app;
    testing::recomputeAtWidth(app, 814);
    app.g.pgwy = 5; // 21 pixels of radius for 220 columns
    drawProfile(app);
    for (const auto& s : testing::strokes(app.image1)) {
        if (s.points.size() < 100) continue;
        for (const auto& pt : s.points) {
            EXPECT_GE(pt.y, 0);
            EXPECT_LE(pt.y, app.image1.height);
        }
    }
}

// A negative L2 or L4 leaves its arc without columns.
TEST(DrawingFaults, NegativeArcLengthHasNoColumns) {
    App app;
    testing::recomputeAtWidth(app, 814);
    app.g.L2 = -10;
    app.g.L4 = -10;
    drawProfile(app);
    for (const auto& s : testing::strokes(app.image1))
        EXPECT_LE(s.points.size(), 2u);
}

// Inconsistent inputs through the geometry: a straight BA deeper than C gives a negative
// radius and a negative L2 on CB; the picture and the probe are still produced.
TEST(DrawingFaults, NegativeRadiusFromTheInputs) {
    App app;
    app.w.LE_prostyL1.text = "60,0";
    setDrawingWidth(app, 814);
    readTrajectoryInputs(app);
    computeGeometry(app);
    ASSERT_LT(app.g.pgwe, 0);
    ASSERT_NO_THROW(drawProfile(app));
    ASSERT_NO_THROW(resyncProbe(app));
    expectSane(app, "L1 = 60");
}

} // namespace
} // namespace kretos
