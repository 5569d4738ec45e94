// The station probe on the default profile at W = 814 (S = 4.11696, M = 730; pE = 103,
// pD = 322, pM = 352, pC = 382, pB = 648), with a decimal comma.
#include <gtest/gtest.h>

#include <string>

#include "app/events.h"
#include "drawing_support.h"
#include "trajectory/probe.h"

namespace kretos {
namespace {

constexpr const char* kFromF = "Odcinek L5+L4 - odległość od punktu F [m]:";
constexpr const char* kDCFromF = "Odcinek L3 - odległość od punktu F [m]:";
constexpr const char* kDCFromA = "Odcinek L3 - odległość od punktu A [m]:";
constexpr const char* kFromA = "Odcinek L1+L2 - odległość od punktu A [m]:";
constexpr const char* kBoreEntry = "Zagłębienie osi przewiertu od poziomu wejścia [m]:";
constexpr const char* kBoreExit = "Zagłębienie osi przewiertu od poziomu wyjścia [m]:";
constexpr const char* kObstEntry = "Zagłębienie przeszkody od poziomu wejścia [m]:";
constexpr const char* kObstExit = "Zagłębienie przeszkody od poziomu wyjścia [m]:";

class Probe : public ::testing::Test {
protected:
    void SetUp() override { testing::recomputeAtWidth(app, 814); }
    // The user moves the slider.
    void slide(int p) {
        app.w.TrackBar1.position = p;
        onTrackBarChange(app);
    }
    void addObstacle(const char* odleg, const char* zagl) {
        app.w.LE_WprowOdlegPrzesz.text = odleg;
        app.w.LE_ZaglPrzesz.text = zagl;
        B_WprowadzPrzeszkClick(app);
    }
    App app;
};

TEST_F(Probe, ReadOutsBySegment) {
    struct Case {
        int p;
        const char* distance;
        const char* depth;
        const char* caption;
        bool entryLevel;
    };
    const Case cases[] = {
        {0, "0,0", "0,0", kFromF, true},
        {103, "25,0", "4,9", kFromF, true}, // pE: still FE
        {200, "48,6", "8,4", kFromF, true},
        {340, "78,2 - 115,5", "10,0", kDCFromF, true},
        {352, "78,2 - 115,5", "10,0", kDCFromF, true}, // pM: still the F half
        {360, "84,5 - 121,8", "12,0", kDCFromA, false},
        {382, "84,5", "12,0", kFromA, false}, // pC shows the CB row
        {400, "80,2", "12,0", kFromA, false},
        {700, "7,3", "1,7", kFromA, false},
        {730, "0,0", "0,0", kFromA, false},
    };
    for (const Case& c : cases) {
        slide(c.p);
        EXPECT_EQ(app.w.E_odlgPokaz.text, c.distance) << c.p;
        EXPECT_EQ(app.w.E_ZaglOsiPrzew.text, c.depth) << c.p;
        EXPECT_EQ(app.w.L_OdlgOpis.text, c.caption) << c.p;
        EXPECT_EQ(app.w.L_ZaglPrzew.text, c.entryLevel ? kBoreEntry : kBoreExit) << c.p;
        EXPECT_EQ(app.w.L_ZaglPrzesz.text, c.entryLevel ? kObstEntry : kObstExit) << c.p;
        EXPECT_EQ(app.w.Image_Kreska.geometry.left, c.p + 40);
        EXPECT_EQ(app.w.Image_Kreska.geometry.top, c.p < 352 ? 33 : 25);
    }
}

TEST_F(Probe, BoreAboveGroundShownAsZero) {
    // A point-separator locale: the fixed text keeps its comma.
    app.fmt.decimalSeparator = ".";
    app.g.beta = -11; // the axis would lie above the entry level on FE
    slide(50);
    EXPECT_EQ(app.w.E_ZaglOsiPrzew.text, "0,0");
    EXPECT_EQ(app.w.E_odlgPokaz.text, "12.1");
}

TEST_F(Probe, ObstacleExamples) {
    struct Case {
        const char *odleg, *zagl;
        int first, last; // slider positions that find it
        const char* shown;
    };
    // 100 lies in the second half of DC: drawn at (424, 46), shown below the exit level.
    // 60 lies on ED: drawn at (289, 50).
    for (Case c : {Case{"100,0", "3,0", 380, 384, "5,0"}, Case{"60,0", "4,0", 245, 249, "4,0"}}) {
        app.Przeszkody.setUp();
        addObstacle(c.odleg, c.zagl);
        for (int p = c.first - 2; p <= c.last + 2; ++p) {
            slide(p);
            const bool found = p >= c.first && p <= c.last;
            EXPECT_EQ(app.g.NrPrzeszkody, found ? 0 : -1) << c.odleg << " p=" << p;
            EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, found ? c.shown : "0,0") << p;
        }
    }
}

TEST_F(Probe, StartEntryFoundAtTheLeftEnd) {
    for (int p : {0, 1, 2, 3}) {
        slide(p);
        EXPECT_EQ(app.g.NrPrzeszkody, p <= 2 ? 0 : -1) << p;
        EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "0,0");
    }
}

TEST_F(Probe, EnteringPaintsOneCrossOnly) {
    const auto generation = app.image1Generation;
    const auto ops = app.image1.ops.size();
    slide(200);
    const std::string readout = app.w.E_odlgPokaz.text;
    addObstacle("100,0", "3,0");
    EXPECT_EQ(app.image1Generation, generation);
    ASSERT_EQ(app.image1.ops.size(), ops + 2 + 4);
    auto cross = testing::findLine(app.image1, {424, 42}, {424, 51});
    ASSERT_TRUE(cross);
    EXPECT_EQ(cross->color, (Rgb{255, 0, 0}));
    EXPECT_EQ(cross->width, 1);
    EXPECT_EQ(app.w.E_odlgPokaz.text, readout);
    // The first obstacle replaces the start entry, the second is appended.
    EXPECT_EQ(app.Przeszkody.entries().size(), 1u);
    addObstacle("60,0", "4,0");
    EXPECT_EQ(app.Przeszkody.entries().size(), 2u);
    // Leaving the button runs the probe.
    slide(247);
    app.w.E_ZaglPrzeszkody.text.clear();
    onExit(app, "B_WprowadzPrzeszk");
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "4,0");
}

TEST_F(Probe, TwoObstaclesAtOneDistanceSteppedWithNext) {
    addObstacle("60,0", "4,0");
    addObstacle("60,0", "6,0");
    slide(247);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "6,0"); // the later one
    ASSERT_EQ(app.g.PrzeszkNaSuwaku, (std::vector<int>{0, 1}));
    const char* expected[] = {"4,0", "6,0", "4,0", "6,0"};
    for (const char* e : expected) {
        B_NastepnaPrzeszClick(app);
        EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, e);
    }
    // After one more press shows 4,0, coming back to the station shows that one again rather
    // than the later entry.
    B_NastepnaPrzeszClick(app);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "4,0");
    slide(100);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "0,0");
    slide(247);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "4,0");
    EXPECT_EQ(app.Przeszkody.entries()[0].wybrana, 1.0);
    EXPECT_EQ(app.Przeszkody.entries()[1].wybrana, 0.0);
}

TEST_F(Probe, NextGoesBackAndForth) {
    for (const char* z : {"1,0", "2,0", "3,0", "4,0"})
        addObstacle("60,0", z);
    slide(247);
    EXPECT_EQ(app.g.PozPrzegl, 3);
    std::string seen;
    for (int i = 0; i < 8; ++i) {
        B_NastepnaPrzeszClick(app);
        seen += app.w.E_ZaglPrzeszkody.text.substr(0, 1);
    }
    EXPECT_EQ(seen, "32123432"); // positions 2, 1, 0, 1, 2, 3, 2, 1
}

TEST_F(Probe, TwoObstaclesInOneWindowDeletedTogether) {
    addObstacle("60,0", "4,0");
    addObstacle("60,3", "7,0"); // one pixel further: the same 5-pixel window
    addObstacle("100,0", "3,0");
    slide(247);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "7,0");
    EXPECT_EQ(app.g.PrzeszkNaSuwaku, (std::vector<int>{1}));
    B_NastepnaPrzeszClick(app); // nothing to step through
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "7,0");

    const auto ops = app.image1.ops.size();
    B_UsunPrzeszkClick(app);
    const auto& e = app.Przeszkody.entries();
    EXPECT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].usunieta, 1.0);
    EXPECT_EQ(e[1].usunieta, 1.0);
    EXPECT_EQ(e[2].usunieta, 0.0);
    // Two white crosses, no read-out change.
    EXPECT_EQ(app.image1.ops.size(), ops + 2 * (2 + 4));
    auto wipe = testing::findLastLine(app.image1, {285, 50}, {294, 50});
    ASSERT_TRUE(wipe);
    EXPECT_EQ(wipe->color, (Rgb{255, 255, 255}));
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "7,0");

    // Leaving the button repaints without them; the probe no longer finds them.
    onExit(app, "B_UsunPrzeszk");
    EXPECT_FALSE(testing::findLine(app.image1, {285, 50}, {294, 50}));
    slide(200);
    slide(247);
    EXPECT_EQ(app.g.NrPrzeszkody, -1);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, "0,0");
}

// Deleting the obstacles of a station leaves nothing for ">" to show.
TEST_F(Probe, DeletedObstaclesAreNotSteppedThrough) {
    addObstacle("60,0", "4,0");
    addObstacle("60,0", "6,0");
    slide(247);
    B_UsunPrzeszkClick(app);
    EXPECT_TRUE(app.g.PrzeszkNaSuwaku.empty());
    const std::string before = app.w.E_ZaglPrzeszkody.text;
    B_NastepnaPrzeszClick(app);
    EXPECT_EQ(app.w.E_ZaglPrzeszkody.text, before);
    EXPECT_EQ(app.Przeszkody.entries()[0].wybrana, 0.0);
    EXPECT_EQ(app.Przeszkody.entries()[1].wybrana, 0.0);
}

// Opening a project may leave fewer entries than the last probe listed.
TEST_F(Probe, NextAfterTheListWasReplaced) {
    addObstacle("60,0", "4,0");
    addObstacle("60,0", "6,0");
    addObstacle("60,0", "8,0");
    slide(247);
    app.Przeszkody.replace({{1, 60, 0, 0}});
    EXPECT_NO_THROW(B_NastepnaPrzeszClick(app));
    EXPECT_NO_THROW(B_UsunPrzeszkClick(app));
}

} // namespace
} // namespace kretos
