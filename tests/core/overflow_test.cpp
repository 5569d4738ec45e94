// A computed value that overflows to an infinity, or is no number, stops the computation with
// the error the error box shows, like a division by zero: no field shows INF or NAN and the
// status line gives no verdict.
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "math/errors.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

enum class Run { Trajectory, Stresses };

struct OverflowCase {
    const char* name;
    const char* field;
    const char* text;
    Run run;
    const char* error;
};

class Overflow : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(Overflow, StopsWithTheErrorAndShowsNoInfinity) {
    const OverflowCase& c = GetParam();
    test::FakeDialogs dialogs;
    App app{&dialogs};
    RysujTraj(app);
    app.w.LE_DopNapZgin.text = "200";
    TS_AnalizaNaprezenShow(app);
    app.w.find(c.field)->text = c.text;

    std::string error;
    try {
        if (c.run == Run::Trajectory)
            RysujTraj(app);
        else
            B_OblNaprClick(app);
    } catch (const KretosError& e) {
        error = e.what();
    }
    EXPECT_EQ(error, c.error);
    const Control& status =
        c.run == Run::Trajectory ? app.w.LE_Traj_Status : app.w.LE_Naprez_Status;
    EXPECT_EQ(status.text, "Obliczenia przerwane!");
    for (const Control* f : app.w.all()) {
        if (f == app.w.find(c.field)) continue; // the input as it stands
        EXPECT_EQ(f->text.find("INF"), std::string::npos) << f->name << " " << f->text;
        EXPECT_EQ(f->text.find("NAN"), std::string::npos) << f->name << " " << f->text;
    }
}

constexpr const char* kOverflow = "Floating point overflow";
constexpr const char* kInvalid = "Invalid floating point operation";

INSTANTIATE_TEST_SUITE_P(
    Cases, Overflow,
    ::testing::Values(
        OverflowCase{"HydrokineticInfinite", "LE_CisnHK", "inf", Run::Stresses, kOverflow},
        OverflowCase{"HydrokineticNoNumber", "LE_CisnHK", "nan", Run::Stresses, kInvalid},
        OverflowCase{"InstallationTemperatureHuge", "LE_TempMont", "1e308", Run::Stresses,
                     kOverflow},
        OverflowCase{"WaterColumnHuge", "LE_SlupWody", "1e308", Run::Stresses, kOverflow},
        OverflowCase{"StraightFEHuge", "LE_prostyL5", "1e308", Run::Trajectory, kOverflow},
        OverflowCase{"DistanceInfinite", "LE_Traj_L", "inf", Run::Trajectory, kOverflow}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kretos
