// Inputs no pipe or crossing can have never receive a passing verdict: the status line that
// would give one names the input instead. Unusual but possible inputs keep their verdict.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "report/report_variables.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

constexpr const char* kTrajOk = "Trajektoria prawidłowa!";
constexpr const char* kStressOk = "Prawidłowo - naprężenia mniejsze od dopuszczalnych!";

struct VerdictCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> texts; // field, text
    const char* trajectoryStatus;
    const char* stressStatus;
};

class ImpossibleInputs : public ::testing::TestWithParam<VerdictCase> {};

// The defaults with the case's texts, recomputed, then "OBLICZ" on the stress page with an
// allowable bending stress of 200 MPa and the proposed cover.
TEST_P(ImpossibleInputs, StatusLinesNameTheImpossibleInput) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    for (const auto& [field, text] : GetParam().texts) {
        app.w.find(field)->text = text;
        // A cover the user typed is not proposed again.
        if (std::string(field) == "LE_WysokGrunt") app.g.przykGRecznie = 1;
    }
    app.w.LE_DopNapZgin.text = "200";
    RysujTraj(app);
    EXPECT_EQ(app.w.LE_Traj_Status.text, GetParam().trajectoryStatus);
    TS_AnalizaNaprezenShow(app);
    B_OblNaprClick(app);
    EXPECT_EQ(app.w.LE_Naprez_Status.text, GetParam().stressStatus);

    // The report's conclusions: none passes on an impossible input.
    const std::string stress = GetParam().stressStatus;
    if (stress == kStressOk) return;
    ReportVariables vars;
    ZmienneRaport(app, vars);
    for (const char* name : {"msiw", "mnrw", "mnzw", "mnow", "mnlw", "mnoe", "mnse"}) {
        const ReportVariable* v = vars.find(name);
        ASSERT_TRUE(v && v->value) << name;
        EXPECT_EQ(evaluateReportExpression(*v->value), "NIE") << name;
    }
}

#define BAD "Nieprawidłowe dane: "
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpossibleInputs,
    ::testing::Values(
        // Physically possible, unusual: the verdicts stay.
        VerdictCase{"defaults", {}, kTrajOk, kStressOk},
        VerdictCase{"PoissonNearHalf", {{"LE_WspPoissona", "0,499"}}, kTrajOk, kStressOk},
        VerdictCase{"NoFrictionNoDrag",
                    {{"LE_WspTarcia", "0"}, {"LE_OporPluczki", "0"}},
                    kTrajOk,
                    kStressOk},
        VerdictCase{"NoCover", {{"LE_WysokGrunt", "0"}}, kTrajOk, kStressOk},
        VerdictCase{"ColdService", {{"LE_TempEkspl", "-10"}}, kTrajOk, kStressOk},
        // A depth HC of 0: a negative arc radius and negative bending stresses. The trajectory
        // line already fails on the radius; the stress line no longer passes.
        VerdictCase{"DepthHCZero",
                    {{"LE_Traj_Hwe", "0,0"}},
                    "Promień odcinka CB mniejszy od minimalnego!",
                    "Promień odcinka CB niedodatni - za małe zagłębienie HC!"},
        VerdictCase{"DepthHDZero",
                    {{"LE_Traj_Hwy", "0,0"}},
                    "Promień odcinka ED mniejszy od minimalnego!",
                    "Promień odcinka ED niedodatni - za małe zagłębienie HD!"},
        // With a negative minimum radius nothing else fails on the negative radius.
        VerdictCase{"NegativeRadiusAboveNegativeMinimum",
                    {{"LE_Traj_Hwe", "0,0"}, {"LE_Traj_MinR", "-1000"}, {"LE_Traj_L", "400"}},
                    "Promień odcinka CB niedodatni - za małe zagłębienie HC!",
                    "Promień odcinka CB niedodatni - za małe zagłębienie HC!"},
        VerdictCase{"WallOfHalfTheDiameter",
                    {{"LE_GrS", "100,0"}},
                    BAD "grubość ścianki rury nie mniejsza od połowy średnicy!",
                    BAD "grubość ścianki rury nie mniejsza od połowy średnicy!"},
        VerdictCase{"PoissonFive",
                    {{"LE_WspPoissona", "5"}},
                    kTrajOk,
                    BAD "współczynnik Poissona musi być większy od 0 i mniejszy od 0,5!"},
        VerdictCase{"PoissonHalf",
                    {{"LE_WspPoissona", "0,5"}},
                    kTrajOk,
                    BAD "współczynnik Poissona musi być większy od 0 i mniejszy od 0,5!"},
        VerdictCase{"PoissonZero",
                    {{"LE_WspPoissona", "0"}},
                    kTrajOk,
                    BAD "współczynnik Poissona musi być większy od 0 i mniejszy od 0,5!"},
        VerdictCase{"NegativeFriction",
                    {{"LE_WspTarcia", "-0,3"}},
                    BAD "ujemny współczynnik tarcia!",
                    BAD "ujemny współczynnik tarcia!"},
        VerdictCase{"NegativeCoating",
                    {{"LE_grubPowOchr", "-5"}},
                    BAD "ujemna grubość powłoki zewnętrznej!",
                    BAD "ujemna grubość powłoki zewnętrznej!"},
        VerdictCase{"NegativeSteelWeight",
                    {{"LE_CobjStali", "-78"}},
                    BAD "ujemny ciężar objętościowy stali!",
                    BAD "ujemny ciężar objętościowy stali!"},
        VerdictCase{"NegativeCover", {{"LE_WysokGrunt", "-1"}}, kTrajOk, BAD "ujemne przykrycie!"},
        VerdictCase{
            "NegativeWaterColumn", {{"LE_SlupWody", "-5"}}, kTrajOk, BAD "ujemny słup wody cieku!"},
        VerdictCase{"NegativeSoilWeight",
                    {{"LE_gestGrunt", "-19"}},
                    kTrajOk,
                    BAD "ujemny ciężar objętościowy gruntu!"},
        VerdictCase{"BelowAbsoluteZero",
                    {{"LE_TempMont", "-280"}, {"LE_TempEkspl", "-274"}},
                    kTrajOk,
                    BAD "temperatura montażu poniżej zera bezwzględnego!"},
        VerdictCase{"NegativeStraightFE",
                    {{"LE_prostyL5", "-5"}},
                    BAD "ujemna długość odcinka FE!",
                    BAD "ujemna długość odcinka FE!"}),
    [](const auto& info) { return std::string(info.param.name); });
#undef BAD

} // namespace
} // namespace kretos
