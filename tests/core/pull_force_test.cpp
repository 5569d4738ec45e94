/*
 * Checks the pull force that RysujTraj computes, and the checked arithmetic under the math
 * headers. A test puts texts or item choices into an App's controls, calls RysujTraj, then reads
 * the numbers left in app.g and the texts written back to the controls. Inputs have to be set
 * before the call to take effect. Values in g can outlive a run on the same App, so the tables of
 * cases build a new App for each case. Failures arrive as exceptions, and what was written before
 * the throw can still be read.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "math/checked.h"
#include "math/errors.h"
#include "test_support.h"
#include "trajectory/pull_force.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

class PullForce : public ::testing::Test {
protected:
    App app;
    // Only sets the two choices; the numbers change at the next RysujTraj.
    void ballast(int liquid) {
        app.w.CB_balast.itemIndex = 1;
        app.w.CB_cieczbalast.itemIndex = liquid;
    }
};

TEST_F(PullForce, DefaultsWithoutBallast) {
    RysujTraj(app);
    const Globals& g = app.g;
    EXPECT_SHOWN(g.Ast, 0.0029453, 7);
    EXPECT_SHOWN(g.Nzmax, 63.920, 3);
    EXPECT_SHOWN(g.DSC, 452.34, 2);
    EXPECT_SHOWN(g.cnetto, -0.099565, 6);
    EXPECT_SHOWN(g.Tb, 4.906, 3);
    EXPECT_SHOWN(g.Tc, 21.641, 3);
    // dTdc is what the stretch from C to D adds: 29.741 - 21.641 gives about 8.1.
    EXPECT_SHOWN(g.Tc + g.dTdc, 29.741, 3);
    EXPECT_SHOWN(g.Te, 44.120, 3);
    EXPECT_SHOWN(g.Tf, 49.158, 3);
    EXPECT_EQ(g.passesCB, 3);
    EXPECT_EQ(g.passesED, 3);
    EXPECT_EQ(app.w.LE_DopSilaCiagn.text, "452,34");
    // The control shows Tf with two decimals and a decimal comma, so 49.158 reads "49,16".
    EXPECT_EQ(app.w.LE_SilaCiagn.text, "49,16");
    EXPECT_EQ(app.w.LE_Traj_Status.text, "Trajektoria prawidłowa!");
}

TEST_F(PullForce, BallastWithWaterOrDrillingFluid) {
    struct Case {
        int liquid;
        double cnetto, Tf;
        int passesCB;
    };
    for (const Case c : {Case{0, 0.10229, 41.940, 4}, Case{1, 0.18850, 46.140, 0}}) {
        App fresh;
        fresh.w.CB_balast.itemIndex = 1;
        fresh.w.CB_cieczbalast.itemIndex = c.liquid;
        RysujTraj(fresh);
        EXPECT_SHOWN(fresh.g.cnetto, c.cnetto, 5);
        EXPECT_SHOWN(fresh.g.Tf, c.Tf, 3);
        // A zero in the table means that the number of passes is not checked for that liquid.
        if (c.passesCB) {
            EXPECT_EQ(fresh.g.passesCB, c.passesCB);
        }
    }
}

TEST_F(PullForce, WithNoBallastLiquidChosenTheNetWeightIsKept) {
    RysujTraj(app);
    const double before = app.g.cnetto;
    // Index -1 means no item is chosen. The first run on this same App is needed, since it leaves
    // the net weight that the second run must keep.
    ballast(-1);
    RysujTraj(app);
    EXPECT_EQ(app.g.cnetto, before);
}

TEST_F(PullForce, ZeroBaStartsFromAMillimetre) {
    app.w.LE_prostyL1.text = "0";
    RysujTraj(app);
    // Zero is replaced by 0.001 in g.L1, which leaves a tiny but positive force at B. The
    // replacement comes after L3 is computed, so L3 still subtracts 0.
    EXPECT_EQ(app.g.L1, 0.001);
    EXPECT_NEAR(app.g.Tb, 0.0002, 0.0001);
    EXPECT_EQ(app.g.L3, app.g.L - 0.0 - app.g.L2 - app.g.L4 - app.g.L5); // L3 saw L1 = 0
}

TEST_F(PullForce, NegativeDcStillGivesAForce) {
    app.w.LE_Traj_L.text = "150";
    RysujTraj(app);
    // A negative L3 does not stop the computation: dTdc turns negative too, the force is still
    // shown, and only the status reports the problem.
    EXPECT_SHOWN(app.g.L3, -12.74, 2);
    EXPECT_NEAR(app.g.dTdc, -2.0, 0.05);
    EXPECT_SHOWN(app.g.Tf, 38.393, 3);
    EXPECT_EQ(app.w.LE_SilaCiagn.text, "38,39");
    EXPECT_EQ(app.w.LE_Traj_Status.text, "Długość odcinka DC mniejsza od zera!");
}

TEST_F(PullForce, AForceAboveTheAllowableOverridesAnyStatus) {
    app.w.LE_WspBezpiecz.text = "20";
    // This length alone gives the status about DC, as the test above shows, so both conditions
    // hold here and the one about the force must win.
    app.w.LE_Traj_L.text = "150";
    RysujTraj(app);
    EXPECT_LT(app.g.DSC, app.g.Tf);
    EXPECT_EQ(app.w.LE_Traj_Status.text, "Siła instalacyjna większa od dopuszczalnej!");
}

TEST_F(PullForce, ANonPositiveTensionStopsWithAPolishMessage) {
    struct Case {
        const char* L;
        int liquid;
        const char* arc;
    };
    // A heavy pipe pulled down BA without friction or drag: the force at B is negative.
    // A DC so negative that the force at D drops below zero.
    for (const Case c : {Case{"200", 0, "CB"}, Case{"60", -2, "ED"}}) {
        // A negative liquid, here -2, leaves the ballast and fluid drag controls at their
        // defaults; zero friction applies to both cases.
        App fresh;
        fresh.w.LE_WspTarcia.text = "0";
        if (c.liquid >= 0) {
            fresh.w.LE_OporPluczki.text = "0";
            fresh.w.CB_balast.itemIndex = 1;
            fresh.w.CB_cieczbalast.itemIndex = c.liquid;
        }
        fresh.w.LE_Traj_L.text = c.L;
        try {
            RysujTraj(fresh);
            FAIL() << c.arc;
        } catch (const ComputationError& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("łuku ") + c.arc), std::string::npos)
                << e.what();
        }
        // the allowable force was written before the stop
        EXPECT_EQ(fresh.w.LE_DopSilaCiagn.text, "452,34");
        // The pull force is written only after both arcs are done, so its field is still blank.
        EXPECT_EQ(fresh.w.LE_SilaCiagn.text, "");
    }
}

TEST_F(PullForce, UndefinedOperationsRaiseTheFloatingPointErrors) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    for (const Case c : {Case{"LE_WspBezpiecz", "0", "Floating point division by zero"},
                         Case{"LE_GrS", "0", "Floating point division by zero"}}) {
        App fresh;
        fresh.w.find(c.field)->text = c.text;
        try {
            // A zero divisor has to end in an exception; without one, an infinity could travel on
            // into the shown results.
            RysujTraj(fresh);
            FAIL() << c.field;
        } catch (const KretosError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(CheckedMath, RaisesWhatTheUserIsShown) {
    EXPECT_THROW(checked::div(1, 0), DivisionByZeroError);
    // 0/0 has no defined value, so it counts as an invalid operation and not as a division by
    // zero.
    EXPECT_THROW(checked::div(0, 0), InvalidOperationError);
    EXPECT_THROW(checked::sqrt(-1), InvalidOperationError);
    EXPECT_THROW(checked::asin(1.5), InvalidOperationError);
    EXPECT_THROW(checked::pow(-8, 0.5), InvalidOperationError);
    // A plain comparison with NaN would quietly give false and pick a branch.
    EXPECT_THROW(checked::gt(std::nan(""), 1), InvalidOperationError);
    EXPECT_THROW(checked::roundEven(1e300), InvalidOperationError);
    // Ties go to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(checked::roundEven(2.5), 2);
    EXPECT_EQ(checked::roundEven(3.5), 4);
    EXPECT_EQ(checked::roundEven(-2.5), -2);
    // 1/cosh of large arguments underflows to zero instead of overflowing
    EXPECT_DOUBLE_EQ(checked::sech(0), 1);
    EXPECT_EQ(checked::sech(1e6), 0);
    // For large x, 1/cosh(x) is nearly 2*exp(-x), about 1.9e-13 at 30; the difference is far below
    // the tolerance.
    EXPECT_NEAR(checked::sech(30), 2 * std::exp(-30.0), 1e-25);
}

} // namespace
} // namespace kretos

namespace kretos {
namespace {

TEST(PullForceIteration, AnArcThatNeverSettlesStopsWithAPolishMessage) {
    // A friction coefficient of 4 makes the working tension oscillate for ever.
    App app;
    const std::pair<const char*, const char*> inputs[] = {
        {"LE_WspTarcia", "4"},    {"LE_OporPluczki", "0,9"}, {"LE_GrS", "15,3"},
        {"LE_Dz", "545,4"},       {"LE_Traj_Hwe", "28,9"},   {"LE_Traj_Hwy", "11,7"},
        {"LE_Traj_alfa", "29,2"}, {"LE_Traj_beta", "13,9"},  {"LE_prostyL1", "27,2"}};
    for (const auto& [field, text] : inputs)
        app.w.find(field)->text = text;
    try {
        RysujTraj(app);
        FAIL();
    } catch (const ComputationError& e) {
        EXPECT_STREQ(e.what(),
                     "Obliczenie siły na łuku CB nie jest zbieżne po 10000 przybliżeniach");
    }
    // The counter is kept in g, so it can be read after the throw and shows that the loop ran to
    // its limit.
    EXPECT_EQ(app.g.passesCB, kMaxArcPasses);
}

} // namespace
} // namespace kretos
