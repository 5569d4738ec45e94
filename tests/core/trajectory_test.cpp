/*
 * Checks the drilling profile: how typed depths, angles and lengths become arc radii, section
 * lengths, a status message and up-down positions. Tests put texts into the window fields, run
 * RysujTraj or, for the geometry alone, computeGeometry, then compare app.g and the rewritten
 * texts. Results are written while later fields are still unread, so a failing read leaves the
 * earlier output in place.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "case_names.h"
#include "math/errors.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

class Trajectory : public ::testing::Test {
protected:
    App app;
    void SetUp() override { app.Przeszkody.setUp(); }
    const std::string& status() const { return app.w.LE_Traj_Status.text; }
};

// With L1 = 20 and an entry angle of 13 degrees, hCB = 12 - 20 * tan 13° = 7.3826. The radius fits
// 2 * hCB / angle² in radians: 14.7653 / 0.05148 = 286.81, and L2 = 286.81 * sin 13° = 64.519. L3
// is what the other sections leave of the length: 200 - 20 - 64.519 - 53.222 - 25 = 37.259.
TEST_F(Trajectory, DefaultProfile) {
    RysujTraj(app);
    const Globals& g = app.g;
    EXPECT_SHOWN(g.hCB, 7.3826, 4);
    EXPECT_SHOWN(g.pgwe, 286.81, 2);
    EXPECT_SHOWN(g.L2, 64.519, 3);
    EXPECT_SHOWN(g.hED, 5.1405, 4);
    EXPECT_SHOWN(g.pgwy, 278.93, 2);
    EXPECT_SHOWN(g.L4, 53.222, 3);
    EXPECT_SHOWN(g.L3, 37.259, 3);
    EXPECT_EQ(g.Hmax, 12);
    EXPECT_EQ(app.w.LE_Traj_L2.text, "64,5");
    EXPECT_EQ(app.w.LE_Traj_L4.text, "53,2");
    EXPECT_EQ(app.w.LE_Traj_L3.text, "37,3");
    EXPECT_EQ(app.w.LE_Traj_Rwe.text, "286,8");
    EXPECT_EQ(app.w.LE_Traj_Rwy.text, "278,9");
    EXPECT_EQ(status(), "Trajektoria prawidłowa!");
    // Depth positions count tenths and angle positions count half degrees, so 12 gives 120 and 13
    // gives 26.
    EXPECT_EQ(app.w.UD_Traj_Hwe.position, 120);
    EXPECT_EQ(app.w.UD_Traj_Hwy.position, 100);
    EXPECT_EQ(app.w.LabeledEdit1.text, "120");
    EXPECT_EQ(app.w.UD_Traj_KatWe.position, 26);
    EXPECT_EQ(app.w.UD_Traj_KatWy.position, 22);
    EXPECT_EQ(g.margX, 42);
    EXPECT_EQ(g.margY, 25);
    EXPECT_EQ(g.szerL3, 60);
}

TEST_F(Trajectory, PointSettingsWriteTheirSeparator) {
    // Must be set before RysujTraj, which formats the texts as it runs.
    app.fmt = test::pointSettings();
    RysujTraj(app);
    EXPECT_EQ(app.w.LE_Traj_L.text, "200.0");
    EXPECT_EQ(app.w.LE_Traj_L2.text, "64.5");
    EXPECT_EQ(app.w.LE_SilaCiagn.text, "49.16");
}

TEST_F(Trajectory, LengthIsRewrittenWithOneDecimal) {
    app.w.LE_Traj_L.text = "200";
    RysujTraj(app);
    EXPECT_EQ(app.w.LE_Traj_L.text, "200,0");
}

struct AngleCase {
    const char* typed;
    const char* shown;
    int position;
};

class AngleClamp : public Trajectory, public ::testing::WithParamInterface<AngleCase> {};

// Both angles are limited, not only the exit one. A text is rewritten only when its value lies
// outside 5 to 35, so "35" stays as typed while "40" becomes "35,0". The position is twice the
// angle with ties to even: 12.25 gives 24.5, then 24.
TEST_P(AngleClamp, ExitAngleIsKeptBetween5And35) {
    app.w.LE_Traj_alfa.text = GetParam().typed;
    app.w.LE_Traj_beta.text = GetParam().typed;
    RysujTraj(app);
    EXPECT_EQ(app.w.LE_Traj_alfa.text, GetParam().shown);
    EXPECT_EQ(app.w.UD_Traj_KatWe.position, GetParam().position);
    EXPECT_EQ(app.w.LE_Traj_beta.text, GetParam().shown);
    EXPECT_EQ(app.w.UD_Traj_KatWy.position, GetParam().position);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngleClamp,
    ::testing::Values(AngleCase{"40", "35,0", 70}, AngleCase{"3", "5,0", 10},
                      AngleCase{"4,9", "5,0", 10}, AngleCase{"35", "35", 70},
                      AngleCase{"5", "5", 10}, AngleCase{"12,25", "12,25", 24}),
    kretos::testing::namedBy([](const AngleCase& c) { return std::string("typed ") + c.typed; }));

// 12.25 * 10 = 122.5 goes down to 122, while 10.35 * 10 = 103.5 goes up to 104.
TEST_F(Trajectory, DepthPositionsRoundHalvesToEven) {
    app.w.LE_Traj_Hwe.text = "12,25";
    app.w.LE_Traj_Hwy.text = "10,35";
    RysujTraj(app);
    EXPECT_EQ(app.w.UD_Traj_Hwe.position, 122);
    EXPECT_EQ(app.w.UD_Traj_Hwy.position, 104);
}

// While unticked, the planted 7 survives. Once ticked, the offsets are position differences: 120 -
// 100 = 20 and 26 - 22 = 4.
TEST_F(Trajectory, LinkOffsetsAreTakenOnlyWhileTicked) {
    app.g.dPosH = 7;
    RysujTraj(app);
    EXPECT_EQ(app.g.dPosH, 7);
    app.w.CB_PolaczH.checked = true;
    app.w.CB_PolaczK.checked = true;
    RysujTraj(app);
    EXPECT_EQ(app.g.dPosH, 20);
    EXPECT_EQ(app.g.dPosK, 4);
}

struct StatusCase {
    const char* L;
    const char* L1;
    const char* mpg;
    const char* status;
};

class StatusPrecedence : public Trajectory, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusPrecedence, TheLastFailingCheckWins) {
    app.w.LE_Traj_L.text = GetParam().L;
    app.w.LE_prostyL1.text = GetParam().L1;
    app.w.LE_Traj_MinR.text = GetParam().mpg;
    computeGeometry(app);
    EXPECT_EQ(status(), GetParam().status);
}

// The default radii are 286.81 for CB and 278.93 for ED, so 280 fails only ED, and 290 fails both
// with ED reported. Cutting L from 200 to 150 makes L3 = 37.259 - 50 = -12.741, and that message
// overrides the radius ones. googletest needs unique names, so namedBy has to tell apart the cases
// that share a status.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusPrecedence,
    ::testing::Values(
        StatusCase{"200", "20", "200", "Trajektoria prawidłowa!"},
        StatusCase{"200", "20", "278,9", "Trajektoria prawidłowa!"}, // just below pgwy
        StatusCase{"200", "20", "280", "Promień odcinka ED mniejszy od minimalnego!"},
        StatusCase{"200", "20", "290", "Promień odcinka ED mniejszy od minimalnego!"},
        StatusCase{"150", "20", "290", "Długość odcinka DC mniejsza od zera!"},
        StatusCase{"150", "20", "100", "Długość odcinka DC mniejsza od zera!"},
        // BA deeper than C: negative radius, CB message, L3 grows
        StatusCase{"250", "60", "200", "Promień odcinka CB mniejszy od minimalnego!"}),
    kretos::testing::namedBy([](const StatusCase& c) { return std::string(c.status); }));

// BA now reaches 60 * tan 13° = 13.85, deeper than 12, so hCB is about -1.85 and its sign passes
// to the radius and L2. L2 drops by about 80.7 while L1 grows by 40, which is why L3 gets longer.
TEST_F(Trajectory, BaDeeperThanCGivesANegativeArc) {
    app.w.LE_prostyL1.text = "60";
    computeGeometry(app);
    EXPECT_LT(app.g.hCB, 0);
    EXPECT_LT(app.g.pgwe, 0);
    EXPECT_LT(app.g.L2, 0);
    EXPECT_GT(app.g.L3, 37.259);
}

TEST_F(Trajectory, AnEmptyGeometryFieldIsAConversionError) {
    app.w.LE_prostyL5.text = "";
    try {
        RysujTraj(app);
        // Without this, a run that throws nothing would skip the catch block and its message
        // check.
        FAIL();
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "\"\" is an invalid float");
    }
    // what was written before the failing read stays
    EXPECT_EQ(app.w.LE_Traj_L2.text, "64,5");
    EXPECT_EQ(app.w.LE_Traj_L4.text, "");
}

// A new App for each field keeps the partly written state of one stopped run out of the next.
// Catching the general KretosError leaves open which step rejects the value.
TEST_F(Trajectory, NotANumberStopsTheRecomputationInsteadOfRunningOnIt) {
    for (const char* field : {"LE_Traj_L", "LE_Traj_Hwe", "LE_Traj_alfa", "LE_Dz", "LE_GrS",
                              "LE_WspTarcia", "LE_CobjStali"}) {
        App fresh;
        fresh.w.find(field)->text = "Nan";
        EXPECT_THROW(RysujTraj(fresh), KretosError) << field;
    }
    for (const char* field : {"LE_Traj_L", "LE_prostyL1", "LE_Dz", "LE_modulE"}) {
        App fresh;
        fresh.w.find(field)->text = "Inf";
        EXPECT_THROW(RysujTraj(fresh), KretosError) << field;
    }
}

} // namespace
} // namespace kretos
