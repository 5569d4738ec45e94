#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

#include "app/app.h"
#include "report/report_variables.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ConclusionCase {
    const char* what;
    std::function<void(App&)> change; // applied to the computed defaults
    const char* name;
    const char* expected; // nullptr: the value cannot be shown, so no report is made at all
};

class ReportConclusions : public ::testing::TestWithParam<ConclusionCase> {
protected:
    test::FakeDialogs dialogs;
    App app{&dialogs};
    void SetUp() override {
        RysujTraj(app);
        app.w.LE_DopNapZgin.text = "200";
        TS_AnalizaNaprezenShow(app);
        B_OblNaprClick(app);
    }
};

TEST_P(ReportConclusions, Decides) {
    const ConclusionCase& c = GetParam();
    c.change(app);
    ReportVariables vars;
    if (!c.expected) {
        // An overflowed or undefined value that the report would print stops it, as it stops
        // a computation: the error box, and no verdict at all.
        EXPECT_THROW(ZmienneRaport(app, vars), KretosError) << c.what;
        return;
    }
    ZmienneRaport(app, vars);
    const ReportVariable* v = vars.find(c.name);
    ASSERT_TRUE(v && v->value);
    EXPECT_EQ(evaluateReportExpression(*v->value), c.expected) << c.what;
}

void pull(App& a, double Tf, double DSC) {
    a.g.Tf = Tf;
    a.g.DSC = DSC;
}

const ConclusionCase kCases[] = {
    // msiw: both as the report shows them, two decimals.
    {"452,344 and 452,341 both show 452,34", [](App& a) { pull(a, 452.344, 452.341); }, "msiw",
     "TAK"},
    {"452,346 shows 452,35 above 452,34", [](App& a) { pull(a, 452.346, 452.341); }, "msiw", "NIE"},
    {"force NaN", [](App& a) { pull(a, kNaN, 452.341); }, "msiw", nullptr},
    {"limit NaN", [](App& a) { pull(a, 49.16, kNaN); }, "msiw", nullptr},
    {"both overflowed", [](App& a) { pull(a, kInf, kInf); }, "msiw", nullptr},
    {"negative overflow", [](App& a) { pull(a, -kInf, 452.341); }, "msiw", nullptr},
    // mnrw, mnzw: unrounded, equal passes.
    {"tension equal to its limit", [](App& a) { a.g.NrE = a.g.DNR; }, "mnrw", "TAK"},
    {"tension a hair above", [](App& a) { a.g.NrC = std::nextafter(a.g.DNR, 1e9); }, "mnrw", "NIE"},
    {"tension NaN", [](App& a) { a.g.NrB = kNaN; }, "mnrw", "NIE"},
    {"tension limit NaN", [](App& a) { a.g.DNR = kNaN; }, "mnrw", "NIE"},
    {"bending equal to its limit", [](App& a) { a.g.NzD = a.g.DNZ; }, "mnzw", "TAK"},
    {"bending above", [](App& a) { a.g.NzB = a.g.DNZ + 0.001; }, "mnzw", "NIE"},
    {"bending limit overflowed", [](App& a) { a.g.DNZ = kInf; }, "mnzw", "NIE"},
    // mnow: against Fhc / 1.5 unrounded.
    {"hoop equal to Fhc / 1.5", [](App& a) { a.g.NoB = a.g.Fhc / 1.5; }, "mnow", "TAK"},
    {"hoop above by less than the shown digit",
     [](App& a) {
         a.g.NoD = a.g.Fhc / 1.5 + 0.001;
         ASSERT_EQ(a.fmtNum(a.g.NoD, 2), a.fmtNum(a.g.Fhc / 1.5, 2));
     },
     "mnow", "NIE"},
    {"hoop NaN", [](App& a) { a.g.NoE = kNaN; }, "mnow", "NIE"},
    {"critical stress overflowed", [](App& a) { a.g.Fhc = kInf; }, "mnow", "NIE"},
    // mnlw: the largest combined criterion as shown (four decimals) against 1.
    {"1.00004 shows 1,0000", [](App& a) { a.g.stress.maxCombined = 1.00004; }, "mnlw", "TAK"},
    {"1,0001", [](App& a) { a.g.stress.maxCombined = 1.0001; }, "mnlw", "NIE"},
    {"criterion NaN", [](App& a) { a.g.stress.maxCombined = kNaN; }, "mnlw", "NIE"},
    {"criterion overflowed", [](App& a) { a.g.stress.maxCombined = kInf; }, "mnlw", "NIE"},
    {"a criterion above 1 from the page",
     [](App& a) {
         a.w.LE_DopNapZgin.text = "20"; // bending far above its limit
         B_OblNaprClick(a);
     },
     "mnlw", "NIE"},
    // mnoe, mnse: as the stress page judged them.
    {"hoop in service within buckling", [](App&) {}, "mnoe", "TAK"},
    {"hoop in service above buckling",
     [](App& a) {
         a.w.LE_SlupWody.text = "4000";
         B_OblNaprClick(a);
     },
     "mnoe", "NIE"},
    {"shears within their limit", [](App&) {}, "mnse", "TAK"},
    {"load shear above",
     [](App& a) {
         a.w.LE_TempMont.text = "300";
         B_OblNaprClick(a);
         ASSERT_TRUE(a.g.stress.failed(StressVerdict::ShearLoad));
     },
     "mnse", "NIE"},
    {"pressure shear above",
     [](App& a) {
         a.w.LE_CisnWewnR.text = "1000";
         B_OblNaprClick(a);
         ASSERT_FALSE(a.g.stress.failed(StressVerdict::ShearLoad));
         ASSERT_TRUE(a.g.stress.failed(StressVerdict::ShearPressure));
     },
     "mnse", "NIE"},
    // The fields' texts are the page's display: the conclusions never read them.
    {"a criterion's text edited", [](App& a) { a.w.LE_NaprLaczRZB.text = "1,0001"; }, "mnlw",
     "TAK"},
};

INSTANTIATE_TEST_SUITE_P(EdgeCases, ReportConclusions, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

} // namespace
} // namespace kretos
