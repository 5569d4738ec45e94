// The computations' typed results: each verdict, the last failed check, how far the run got and
// the largest combined criterion, with the status lines written from them.
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/app.h"
#include "app/results.h"
#include "math/errors.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

struct ResultCase {
    const char* name;
    std::function<void(App&)> change; // inputs changed before the two computations
    TrajectoryVerdict trajectory;
    Progress trajectoryProgress;
    StressVerdict stress;
    char point;
    unsigned failed; // the stress checks that failed
};

constexpr unsigned bit(StressVerdict v) {
    return StressResult::failedBit(v);
}

const ResultCase kCases[] = {
    {"Defaults", [](App&) {}, TrajectoryVerdict::Passed, Progress::Done, StressVerdict::Passed, 0,
     0},
    {"ShortCrossing", [](App& a) { a.w.LE_Traj_L.text = "100"; }, TrajectoryVerdict::LengthDC,
     Progress::Done, StressVerdict::Passed, 0, 0},
    // Both arcs below the minimum radius: the line names the last check, ED.
    {"LargeMinimumRadius", [](App& a) { a.w.LE_Traj_MinR.text = "5000"; },
     TrajectoryVerdict::RadiusED, Progress::Done, StressVerdict::Passed, 0, 0},
    // Bending above its limit at every point, and with it the combined criterion: the line
    // names the last, at E.
    {"LowAllowableBending", [](App& a) { a.w.LE_DopNapZgin.text = "50"; },
     TrajectoryVerdict::Passed, Progress::Done, StressVerdict::Combined, 'E',
     bit(StressVerdict::Bending) | bit(StressVerdict::Combined)},
    {"HighInternalPressure", [](App& a) { a.w.LE_CisnWewnR.text = "1000"; },
     TrajectoryVerdict::Passed, Progress::Done, StressVerdict::ShearPressure, 0,
     bit(StressVerdict::ShearPressure)},
    {"ImpossiblePoisson", [](App& a) { a.w.LE_WspPoissona.text = "0,7"; },
     TrajectoryVerdict::Passed, Progress::Done, StressVerdict::ImpossibleInput, 0, 0},
};

class Results : public ::testing::TestWithParam<ResultCase> {
protected:
    test::FakeDialogs dialogs;
    App app{&dialogs};
};

TEST_P(Results, VerdictsAndLinesAgree) {
    const ResultCase& c = GetParam();
    EXPECT_EQ(app.g.trajectory.progress, Progress::NotRun);
    EXPECT_EQ(app.g.stress.progress, Progress::NotRun);
    c.change(app);
    RysujTraj(app);
    if (app.w.LE_DopNapZgin.text.empty()) app.w.LE_DopNapZgin.text = "200";
    TS_AnalizaNaprezenShow(app);
    B_OblNaprClick(app);

    const TrajectoryResult& t = app.g.trajectory;
    EXPECT_EQ(t.verdict, c.trajectory);
    EXPECT_EQ(t.progress, c.trajectoryProgress);
    EXPECT_EQ(t.passed(), c.trajectory == TrajectoryVerdict::Passed);
    EXPECT_EQ(app.w.LE_Traj_Status.text, statusText(t));

    const StressResult& s = app.g.stress;
    EXPECT_EQ(s.verdict, c.stress);
    EXPECT_EQ(s.point, c.point);
    EXPECT_EQ(s.failedChecks, c.failed);
    EXPECT_EQ(s.progress, Progress::Done);
    EXPECT_EQ(s.passed(), c.stress == StressVerdict::Passed);
    EXPECT_EQ(app.w.LE_Naprez_Status.text, statusText(s));
    // The largest criterion is the largest the page shows, unrounded.
    double shown = 0;
    for (const char* name :
         {"LE_NaprLaczRZB", "LE_NaprLaczRZC", "LE_NaprLaczRZD", "LE_NaprLaczRZE", "LE_NaprLaczRZOB",
          "LE_NaprLaczRZOC", "LE_NaprLaczRZOD", "LE_NaprLaczRZOE"})
        shown = std::max(shown, app.num(*app.w.find(name)));
    EXPECT_EQ(app.fmtNum(s.maxCombined, 4), app.fmtNum(shown, 4));
}

INSTANTIATE_TEST_SUITE_P(Cases, Results, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultsStopped, AnErrorLeavesNoPassingVerdict) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    RysujTraj(app);
    ASSERT_TRUE(app.g.trajectory.passed());
    const std::string length = app.w.LE_Traj_L.text;
    app.w.LE_Traj_L.text = "x";
    EXPECT_THROW(RysujTraj(app), KretosError);
    EXPECT_EQ(app.g.trajectory.progress, Progress::Stopped);
    EXPECT_FALSE(app.g.trajectory.passed());
    EXPECT_EQ(app.w.LE_Traj_Status.text, "Obliczenia przerwane!");

    app.w.LE_Traj_L.text = length;
    RysujTraj(app);
    app.w.LE_DopNapZgin.text = "200";
    app.w.LE_WspPoissona.text = "x";
    EXPECT_THROW(B_OblNaprClick(app), KretosError);
    EXPECT_EQ(app.g.stress.progress, Progress::Stopped);
    EXPECT_EQ(app.g.stress.verdict, StressVerdict::Stopped);
    EXPECT_EQ(app.w.LE_Naprez_Status.text, "Obliczenia przerwane!");
}

} // namespace
} // namespace kretos
