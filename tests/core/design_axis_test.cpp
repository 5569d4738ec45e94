#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "app/app.h"
#include "trajectory/design_axis.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// The default project (L 200, alfa 13, beta 11, Hwe 12, Hwy 10, L1 20, L5 25); the expected
// figures were worked out by hand from the radii's small-angle rule and the circle equations.
class DesignAxisTest : public ::testing::Test {
protected:
    App app;
    DesignAxis axis;
    void SetUp() override {
        app.Przeszkody.setUp();
        computeGeometry(app);
        axis = designAxis(app.g);
    }
};

constexpr double mm = 0.0005;

TEST_F(DesignAxisTest, KeepsThePointsAndTheRadii) {
    struct Case {
        AxisPoint got, want;
    } cases[] = {
        {axis.F, {0, 0}},
        {axis.E, {25.0, -4.8753}}, // the arc of radius pgwy rises 1.6 cm less than hED
        {axis.D, {78.2223, -10}},
        {axis.C, {115.4809, -10}},
        {axis.B, {180.0, -2.6490}},
        {axis.A, {200, 2}},
        {axis.segments[1].centre, {78.2223, 268.9297}},
        {axis.segments[3].centre, {115.4809, 276.8139}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.got.x, c.want.x, mm);
        EXPECT_NEAR(c.got.y, c.want.y, mm);
    }
    EXPECT_EQ(axis.segments[1].radius, app.g.pgwy);
    EXPECT_EQ(axis.segments[3].radius, app.g.pgwe);
}

TEST_F(DesignAxisTest, SegmentsJoinEndToEnd) {
    for (std::size_t i = 0; i + 1 < axis.segments.size(); ++i) {
        EXPECT_EQ(axis.segments[i].end.x, axis.segments[i + 1].start.x) << i;
        EXPECT_EQ(axis.segments[i].end.y, axis.segments[i + 1].start.y) << i;
    }
    for (const AxisSegment& s : axis.segments) {
        if (!s.arc) continue;
        for (AxisPoint p : {s.start, s.end})
            EXPECT_NEAR(std::hypot(p.x - s.centre.x, p.y - s.centre.y), s.radius, 1e-9);
    }
}

TEST_F(DesignAxisTest, ElevationAndSlopeOnEachSegment) {
    struct Case {
        double x, y, slopeDeg;
    } cases[] = {
        {10, -1.9501, -11.0348}, // FE
        {50, -8.5686, NAN},      // ED
        {78.2223, -10, 0},       // D
        {100, -10, 0},           // DC
        {150, -7.9152, NAN},     // CB
        {190, -0.3245, 13.0860}, // BA
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(axisElevationAt(axis, c.x), c.y, mm) << c.x;
        if (!std::isnan(c.slopeDeg)) {
            EXPECT_NEAR(axisSlopeAt(axis, c.x) * 180 / std::numbers::pi, c.slopeDeg, 1e-3) << c.x;
        }
    }
    // On an arc the slope is that of the circle: at E it is -beta exactly.
    EXPECT_NEAR(axisSlopeAt(axis, 25.0 + 1e-9), -11 * 0.01745329, 1e-6);
    EXPECT_TRUE(std::isnan(axisElevationAt(axis, -1)));
    EXPECT_TRUE(std::isnan(axisElevationAt(axis, 200.01)));
}

TEST_F(DesignAxisTest, MeasuredLengthAlongTheAxis) {
    EXPECT_NEAR(axisLength(axis), 201.8894, mm);
    const double toD = 25.4709 + 53.5507;
    struct Case {
        double s;
        AxisPoint p;
        int segment; // -1: at a join, either side
    } cases[] = {
        {0, {0, 0}, 0},
        {toD, {78.2223, -10}, -1}, // D, the join of ED and DC
        {toD + 10, {88.2223, -10}, 2},
        {201.8894, {200, 2}, 4},
        {500, {200, 2}, 4}, // beyond A: A
    };
    for (const Case& c : cases) {
        const AxisStation at = axisAtLength(axis, c.s);
        EXPECT_NEAR(at.point.x, c.p.x, mm) << c.s;
        EXPECT_NEAR(at.point.y, c.p.y, mm) << c.s;
        if (c.segment >= 0) {
            EXPECT_EQ(at.segment, c.segment) << c.s;
        }
    }
    // Half way round the arc ED it has turned through beta / 2.
    const AxisStation mid = axisAtLength(axis, 25.4709 + 53.5507 / 2);
    EXPECT_NEAR(mid.slope, -5.5 * 0.01745329, 1e-5);
    EXPECT_NEAR(mid.point.y, axisElevationAt(axis, mid.point.x), 1e-9);
}

TEST_F(DesignAxisTest, ANegativeSagBendsTheArcDownwardsAndStillJoins) {
    app.w.LE_prostyL1.text = "60"; // BA deeper than C
    computeGeometry(app);
    axis = designAxis(app.g);
    const AxisSegment& cb = axis.segments[3];
    ASSERT_LT(cb.radius, 0);
    EXPECT_LT(cb.centre.y, axis.C.y);
    EXPECT_LT(cb.end.x, cb.start.x); // B lies before C: the profile folds back
    const AxisStation at =
        axisAtLength(axis, segmentLength(axis.segments[0]) + segmentLength(axis.segments[1]) +
                               segmentLength(axis.segments[2]) + segmentLength(cb) / 2);
    EXPECT_NEAR(std::hypot(at.point.x - cb.centre.x, at.point.y - cb.centre.y), -cb.radius, 1e-9);
}

TEST_F(DesignAxisTest, EntryElevationShiftsEveryPoint) {
    const DesignAxis high = designAxis(app.g, 101.5);
    EXPECT_EQ(high.F.y, 101.5);
    EXPECT_NEAR(high.A.y, 103.5, 1e-12);
    EXPECT_NEAR(axisElevationAt(high, 150), -7.9152 + 101.5, mm);
}

} // namespace
} // namespace kretos
