/*
 * Checks the pipe stress calculation through the window state: tests set input texts or list
 * indices, run B_OblNaprClick and read back the result texts, the status line or app.g. The
 * fixture first computes the trajectory and shows the stress page, because the stresses build on
 * both. Tests that alter the wall, depth or ballast call RysujTraj again before going on. The
 * vehicle load formula is tested apart, by direct calls.
 */
#include <array>
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/events.h"
#include "math/errors.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// The defaults after a recomputation, with an allowable bending stress of 200 MPa.
class StressAnalysis : public ::testing::Test {
protected:
    // Declared before app, which is built with its address: members are constructed in declaration
    // order and destroyed in reverse.
    test::FakeDialogs dialogs;
    App app{&dialogs};
    // The page proposes the soil cover from the computed Hmax, so the trajectory comes first.
    // Without the allowable bending stress B_OblNaprClick would stop with a message.
    void SetUp() override {
        RysujTraj(app);
        app.w.LE_DopNapZgin.text = "200";
        TS_AnalizaNaprezenShow(app);
    }
    // Collects the texts for points B to E by adding the letter to the prefix, so "LE_CisnRozn"
    // reads LE_CisnRoznB to LE_CisnRoznE. The result of find is dereferenced unchecked, so all
    // four fields must exist.
    std::array<std::string, 4> row(const char* prefix) {
        std::array<std::string, 4> texts;
        for (int i = 0; i < 4; ++i)
            texts[i] = app.w.find(std::string(prefix) + "BCDE"[i])->text;
        return texts;
    }
    const std::string& status() { return app.w.LE_Naprez_Status.text; }
    using Row = std::array<std::string, 4>;
};

TEST_F(StressAnalysis, InstallationStressesWithTheDefaults) {
    B_OblNaprClick(app);
    EXPECT_EQ(app.w.LE_NaprRozcG.text, "261,00");
    EXPECT_EQ(row("LE_NaprRozc"), (Row{"1,67", "7,35", "10,10", "14,98"}));
    EXPECT_EQ(row("LE_NaprZgin"), (Row{"62,16", "62,16", "63,92", "63,92"}));
    EXPECT_EQ(app.w.LE_NaprZginG.text, "200");
    // The pressure follows the depth: 14 * 12 + 70 = 238 at C and D, and 14 * (12 - 7.3826) + 70 =
    // 134.64 at B, where 7.3826 is hCB of the default profile.
    EXPECT_EQ(row("LE_CisnRozn"), (Row{"134,64", "238,00", "238,00", "166,03"}));
    EXPECT_EQ(row("LE_NaprObw"), (Row{"2,08", "3,68", "3,68", "2,57"}));
    // Two thirds of the critical stress Fhc: 164.65 / 1.5 = 109.77.
    EXPECT_EQ(app.w.LE_NaprObwG.text, "109,77");
    EXPECT_SHOWN(app.g.Fhc, 164.65, 2);
    // Tensile and bending stress, each divided by its allowable value, are summed: at B 1.67 / 261
    // + 62.16 / 200 = 0.3172, against a limit of 1.
    EXPECT_EQ(row("LE_NaprLaczRZ"), (Row{"0,3172", "0,3390", "0,3583", "0,3770"}));
    EXPECT_EQ(row("LE_NaprLaczRZO"), (Row{"0,0767", "0,0921", "0,1042", "0,1172"}));
    EXPECT_EQ(app.w.LE_NaprLaczRZG.text, "1,0000");
    EXPECT_EQ(app.w.LE_NaprLaczRZOG.text, "1,0000");
    EXPECT_EQ(status(), "Prawidłowo - naprężenia mniejsze od dopuszczalnych!");
}

TEST_F(StressAnalysis, OperatingStressesWithTheDefaults) {
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "11,9"); // proposed from Hmax 12 and D 173,1
    B_OblNaprClick(app);
    EXPECT_EQ(app.w.LE_NaprTermiczne.text, "32,14");
    EXPECT_EQ(app.w.LE_sumObcRury.text, "226,1");
    EXPECT_EQ(app.w.LE_NaprObwodObc.text, "3,49");
    EXPECT_EQ(app.w.LE_NaprScinObc.text, "18,16");
    EXPECT_EQ(app.w.LE_NaprScin.text, "0,00");
    EXPECT_EQ(app.w.LE_DopNaprScin.text, "130,50");
    EXPECT_EQ(app.w.LE_DopNapObwod.text, "109,77");
}

// An empty allowable stress is caught before any result is written, so the fields stay empty and
// the user gets one message.
TEST_F(StressAnalysis, GuardWithoutAllowableBendingChangesNothing) {
    app.w.LE_DopNapZgin.text = "";
    B_OblNaprClick(app);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\"");
    EXPECT_EQ(status(), "   Wykonaj obliczenia!");
    EXPECT_EQ(app.w.LE_NaprRozcB.text, "");
    EXPECT_EQ(app.w.LE_NaprTermiczne.text, "");
}

TEST_F(StressAnalysis, BallastWithDrillingFluidLeavesOnlyTheHydrokineticPressure) {
    app.w.CB_balast.itemIndex = 1;
    app.w.CB_cieczbalast.itemIndex = 1;
    RysujTraj(app);
    B_OblNaprClick(app);
    EXPECT_EQ(row("LE_CisnRozn"), (Row{"70,00", "70,00", "70,00", "70,00"}));
    // Equal pressures must give equal hoop stresses; comparing with the first text leaves the
    // value itself open.
    const Row hoop = row("LE_NaprObw");
    EXPECT_EQ(hoop, (Row{hoop[0], hoop[0], hoop[0], hoop[0]}));
}

TEST_F(StressAnalysis, BallastWithWaterUsesTheDifferenceOfUnitWeights) {
    app.w.CB_balast.itemIndex = 1;
    app.w.CB_cieczbalast.itemIndex = 0;
    RysujTraj(app);
    B_OblNaprClick(app);
    // (14 - 9.81) * 12 + 70 at C and D
    EXPECT_EQ(app.w.LE_CisnRoznC.text, "120,28");
    EXPECT_EQ(app.w.LE_CisnRoznD.text, "120,28");
}

// A later failing check overwrites the status, and point E comes last: 14.98 / 261 + 63.92 / 50 =
// 1.336 exceeds 1.
TEST_F(StressAnalysis, TheLaterFailingCheckWins) {
    app.w.LE_DopNapZgin.text = "50"; // bending fails everywhere, so does tensile + bending
    B_OblNaprClick(app);
    EXPECT_EQ(status(), "Niespełnione kryterium naprężeń łączonych w punkcie E!");
}

// The critical stress is held at the yield stress of 290, so the allowable one becomes 290 / 1.5 =
// 193.33.
TEST_F(StressAnalysis, AVeryThickWallTakesTheYieldStressAsCritical) {
    app.w.LE_GrS.text = "20";
    RysujTraj(app);
    B_OblNaprClick(app);
    EXPECT_EQ(app.g.Fhc, 290);
    EXPECT_EQ(app.w.LE_NaprObwG.text, "193,33");
}

TEST_F(StressAnalysis, ColderInstallationGivesANegativeThermalStress) {
    app.w.LE_TempMont.text = "10";
    app.w.LE_TempEkspl.text = "90";
    B_OblNaprClick(app);
    EXPECT_EQ(app.w.LE_NaprTermiczne.text, "197,76");
    EXPECT_EQ(app.w.LE_NaprScin.text, "0,00"); // no internal pressure ...
    // ... and still the check is made with the computed value
    EXPECT_EQ(status(), "Naprężenie ścinające od ciśn. wewn. większe od dopuszczalnego!");
}

TEST_F(StressAnalysis, InternalPressureIsShown) {
    app.w.LE_CisnWewnR.text = "40";
    B_OblNaprClick(app);
    EXPECT_NE(app.w.LE_NaprScin.text, "0,00");
}

// The text "0" passes the guard that stops an empty one. Tensile results are written first; the
// combined ratio then divides by the allowable bending stress.
TEST_F(StressAnalysis, ZeroCriticalValuesStopWithTheFloatingPointError) {
    app.w.LE_DopNapZgin.text = "0";
    EXPECT_THROW(B_OblNaprClick(app), DivisionByZeroError);
    // the fields written before the failing division keep their new texts
    EXPECT_EQ(app.w.LE_NaprRozcB.text, "1,67");
    EXPECT_EQ(app.w.LE_NaprLaczRZB.text, "");
}

TEST_F(StressAnalysis, ANegativeCoverWithCarsIsAnInvalidOperation) {
    app.w.LE_WysokGrunt.text = "-1";
    app.w.CB_pojazdyObc.itemIndex = 1;
    EXPECT_THROW(B_OblNaprClick(app), InvalidOperationError);
}

// A depth of 15 gives 15 - 0.1731 / 2 = 14.9 and replaces the first proposal. Leaving the field,
// even without typing, fixes the value, so a depth of 20 no longer changes it.
TEST_F(StressAnalysis, TheCoverIsProposedUntilTheUserLeavesTheField) {
    app.w.LE_Traj_Hwe.text = "15";
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "14,9");
    onExit(app, "LE_WysokGrunt");
    app.w.LE_Traj_Hwe.text = "20";
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "14,9");
}

TEST(VehicleLoad, FormulasInsideTheirRangesAndZeroOutside) {
    struct Case {
        int vehicles;
        double H, load;
        int decimals;
    };
    // Nine decimals narrow the tolerance to about 5e-10, so the zero cases must be practically
    // exact. For 1 the load is still 4.0196 at H = 4 and gone at 4.1.
    for (const Case c : {Case{1, 1, 49.178, 3}, Case{1, 0.5, 99.904, 3}, Case{1, 4, 4.0196, 4},
                         Case{1, 4.1, 0, 9}, Case{2, 1, 10.336, 3}, Case{2, 8.5, 0, 9},
                         Case{3, 1, 78.948, 3}, Case{3, 8, 12.721, 3}, Case{0, 1, 0, 9}})
        EXPECT_SHOWN(vehicleLoad(c.vehicles, c.H), c.load, c.decimals)
            << c.vehicles << " at H = " << c.H;
}

} // namespace
} // namespace kretos
