// The probe keeps its distance from F or from A across recomputations.
#include <gtest/gtest.h>

#include "app/events.h"
#include "drawing_support.h"
#include "trajectory/drawing_geometry.h"
#include "trajectory/probe.h"

namespace kretos {
namespace {

class Resync : public ::testing::Test {
protected:
    void SetUp() override { testing::recomputeAtWidth(app, 814); }
    void slide(int p) {
        app.w.TrackBar1.position = p;
        onTrackBarChange(app);
    }
    void leave(const char* field, const char* text) {
        app.w.find(field)->text = text;
        onExit(app, field);
    }
    std::string one(double v) { return app.fmtNum(v, 1); }
    App app;
};

TEST_F(Resync, KeepsTheDistanceFromFWhenTheWidthChanges) {
    slide(200);
    ASSERT_EQ(app.w.E_odlgPokaz.text, "48,6");
    testing::recomputeAtWidth(app, 1000);
    // 48.6 m at the new scale (856 / 162.741 px/m).
    EXPECT_EQ(app.w.TrackBar1.position, 256);
    EXPECT_EQ(app.w.E_odlgPokaz.text, "48,6");
    EXPECT_EQ(app.w.E_ZaglOsiPrzew.text, "8,4");
}

TEST_F(Resync, KeepsTheDistanceFromA) {
    slide(400);
    ASSERT_EQ(app.w.E_odlgPokaz.text, "80,2");
    testing::recomputeAtWidth(app, 1000);
    // M = 916: rnd(916 - 5.25991 * 80.2) = 494.
    EXPECT_EQ(app.w.TrackBar1.position, 494);
    EXPECT_EQ(app.w.E_odlgPokaz.text, "80,2");
}

// A narrower window clamps the slider to its new range first; the distance read back from A
// still puts the probe where it was.
TEST_F(Resync, NarrowerWindowKeepsTheDistanceFromA) {
    testing::recomputeAtWidth(app, 1908);
    slide(1800); // M = 1824: 24 px from A
    ASSERT_EQ(app.w.E_odlgPokaz.text, "2,2");
    testing::recomputeAtWidth(app, 814);
    EXPECT_EQ(app.w.TrackBar1.position, 721); // rnd(730 - 4.11696 * 2.2)
    EXPECT_EQ(app.w.E_odlgPokaz.text, "2,2");
}

TEST_F(Resync, ClampedToTheEndOfTheFHalfShowsItsLength) {
    slide(300); // on ED, 72.9 m from F
    ASSERT_EQ(app.w.E_odlgPokaz.text, "72,9");
    // A shallower D shortens ED: FE + ED is now below 72.9 m.
    leave("LE_Traj_Hwy", "8,0");
    const auto b = drawing::sliderBounds(app.g);
    ASSERT_LT(app.g.L5 + app.g.L4, 72.9);
    EXPECT_EQ(app.w.TrackBar1.position, b.pD);
    EXPECT_EQ(app.w.E_odlgPokaz.text, one(app.g.L5 + app.g.L4));
    EXPECT_EQ(app.w.L_OdlgOpis.text, "Odcinek L5+L4 - odległość od punktu F [m]:");
}

TEST_F(Resync, ClampedToTheEndOfTheAHalfShowsItsLength) {
    slide(400); // on CB, 80.2 m from A
    leave("LE_prostyL1", "5,0");
    leave("LE_Traj_Hwe", "8,0");
    const auto b = drawing::sliderBounds(app.g);
    ASSERT_LT(app.g.L1 + app.g.L2, 80.2);
    EXPECT_EQ(app.w.TrackBar1.position, b.pC);
    EXPECT_EQ(app.w.E_odlgPokaz.text, one(app.g.L1 + app.g.L2));
}

// The slider's move runs the probe inside the recomputation: an obstacle at the new station is
// found, and the refresh that follows has the last word on the two read-outs.
TEST_F(Resync, MovingTheSliderRunsTheProbe) {
    slide(200);
    testing::recomputeAtWidth(app, 1000);
    ASSERT_EQ(app.w.TrackBar1.position, 256);
    app.w.LE_WprowOdlegPrzesz.text = "48,6";
    app.w.LE_ZaglPrzesz.text = "2,5";
    B_WprowadzPrzeszkClick(app);
    testing::recomputeAtWidth(app, 814); // back to 200
    EXPECT_EQ(app.w.TrackBar1.position, 200);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "2,5");
    EXPECT_EQ(app.w.E_odlgPokaz.text, "48,6");
}

// Exactly at an end of a half the end's own length is shown, not the distance read back.
TEST_F(Resync, AtTheBoundariesTheSegmentLengthIsShown) {
    struct Case {
        int p;
        double (*length)(const Globals&);
    };
    const Case cases[] = {
        {103, [](const Globals& g) { return g.L5; }},
        {322, [](const Globals& g) { return g.L5 + g.L4; }},
        {382, [](const Globals& g) { return g.L1 + g.L2; }},
        {648, [](const Globals& g) { return g.L1; }},
    };
    for (const Case& c : cases) {
        slide(c.p);
        RysujTraj(app);
        EXPECT_EQ(app.w.TrackBar1.position, c.p);
        EXPECT_EQ(app.w.E_odlgPokaz.text, one(c.length(app.g))) << c.p;
    }
}

TEST_F(Resync, InsideDCNothingIsReadBack) {
    slide(340);
    const std::string shown = app.w.E_odlgPokaz.text;
    RysujTraj(app);
    EXPECT_EQ(app.w.TrackBar1.position, 340);
    EXPECT_EQ(app.w.E_odlgPokaz.text, shown);
    EXPECT_EQ(app.w.L_OdlgOpis.text, "Odcinek L3 - odległość od punktu F [m]:");

    // A wider picture moves D past the unchanged position: the captions stay those of DC and
    // the read-outs show what the probe gives on the F half there.
    testing::recomputeAtWidth(app, 1000);
    EXPECT_EQ(app.w.TrackBar1.position, 340);
    EXPECT_EQ(app.w.L_OdlgOpis.text, "Odcinek L3 - odległość od punktu F [m]:");
    EXPECT_EQ(app.w.E_odlgPokaz.text, one(340 / app.g.skala));
}

TEST_F(Resync, EmptyReadOutReadsAsZero) {
    app.w.E_odlgPokaz.text.clear();
    app.w.TrackBar1.position = 50;
    RysujTraj(app);
    EXPECT_EQ(app.w.TrackBar1.position, 0);
    EXPECT_EQ(app.w.E_odlgPokaz.text, "0,0");
}

} // namespace
} // namespace kretos
