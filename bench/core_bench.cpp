// Speed of the core's recomputations on the initial texts. The goals: each handler at most
// 10 us, and the trajectory recomputation at most 15 times the bare formulas.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/app.h"
#include "math/methodology_constants.h"
#include "stress/stress_analysis.h"
#include "trajectory/pull_force.h"
#include "trajectory/trajectory.h"

namespace {

using kretos::App;
using kretos::methodology::kDegGeometry;
using kretos::methodology::kDegPullForce;

// Steps 2 to 13 of the trajectory recomputation: texts read and written, status, pull force.
void BM_RysujTraj(benchmark::State& state) {
    App app;
    for (auto _ : state) {
        // The order matters: the geometry needs the inputs just read, and the pull force needs the
        // radii and lengths of the geometry.
        kretos::readTrajectoryInputs(app);
        kretos::computeGeometry(app);
        kretos::computePullForce(app);
        benchmark::DoNotOptimize(app.g.Tf);
    }
}
BENCHMARK(BM_RysujTraj);

void BM_StressAnalysis(benchmark::State& state) {
    App app;
    // Run once before the timed loop, so that only the stress handler is measured.
    kretos::RysujTraj(app);
    // 217,50 equals 0.9 * 290 / 1.2, the term wspo * SMYS / wspb in formulas().
    app.w.LE_DopNapZgin.text = "217,50";
    app.w.LE_WysokGrunt.text = "11,9";
    for (auto _ : state) {
        kretos::B_OblNaprClick(app);
        benchmark::DoNotOptimize(app.g.Fhc);
    }
}
BENCHMARK(BM_StressAnalysis);

// The same formulas as BM_RysujTraj on plain doubles: no texts, no state.
struct Inputs {
    // Lengths and depths are in metres, D and GrS in millimetres, angles in degrees; formulas()
    // converts them.
    double L = 200, alfa = 13, beta = 11, Hwe = 12, Hwy = 10, L1 = 20, L5 = 25, mpg = 200;
    double D = 173.1, GrS = 5.6, grp = 0, SMYS = 290, E = 206000, cos = 78, cow = 9.81, cop = 14;
    double jop = 0.345, wtrg = 0.3, wspo = 0.9, wspb = 1.2;
};

// Pulling force at the end of an arc, found by iteration: stiffness depends on the mean force T,
// which depends on the end force. T starts at T0, which must be positive for the root and the
// divisions. sign is -1 on the entry arc and 1 on the exit arc.
double arc(double angle, double R, double len, double T0, double base, double sign,
           const Inputs& in, double cnetto, double Dm, double GrSm) {
    const double k = kDegPullForce;
    double T = T0, end = 0, zmT;
    do {
        const double h = (1 - std::cos(angle * 0.5 * k)) * R;
        const double I = std::pow(Dm - GrSm, 3) * 3.14 * GrSm * 0.125;
        const double j = std::sqrt(in.E * 1000 * I / T);
        const double U = len / j;
        const double X = len * 3 / 12 - std::tanh(U * 0.5) * j * 0.5;
        const double Y = std::pow(len / 12, 2) * 18 - j * j * (1 - 1 / std::cosh(U * 0.5));
        const double N = (h * T - std::cos(angle * 0.5 * k) * cnetto * Y) / X;
        const double d = 2 * std::fabs(in.wtrg * N) + in.jop * Dm * 3.14 * len +
                         sign * std::sin(angle * 0.5 * k) * len * cnetto;
        end = base + d;
        const double Tsr = (end + base) * 0.5;
        // Change of the mean force in percent; the loop ends below 0.1, and a NaN ends it too.
        zmT = std::fabs((Tsr - T) / T * 100);
        T = Tsr;
    } while (zmT >= 0.1);
    return end;
}

double formulas(const Inputs& in) {
    const double kd = kDegGeometry, k = kDegPullForce;
    const double Hmax = in.Hwe > in.Hwy ? in.Hwe : in.Hwy;
    const double a = in.alfa * kd, b = in.beta * kd;
    const double hCB = in.Hwe - std::tan(a) * in.L1;
    // The arc takes up the depth left after the straight part, with 1 - cos(a) taken as a * a / 2:
    // 2 * 7.38 / 0.227^2 gives a radius of about 287 m.
    const double pgwe = 2 * hCB / (a * a), L2 = std::sin(a) * pgwe;
    const double hED = in.Hwy - std::tan(b) * in.L5;
    const double pgwy = 2 * hED / (b * b), L4 = std::sin(b) * pgwy;
    const double L3 = in.L - in.L1 - L2 - L4 - in.L5;
    const bool ok = L3 >= 0 && pgwe >= in.mpg && pgwy >= in.mpg;
    const double Dm = in.D / 1000, GrSm = in.GrS / 1000;
    const double Rmin = pgwe > pgwy ? pgwy : pgwe;
    const double Nzmax = in.D * in.E / 1000 / (Rmin * 2);
    const double ri = (in.D * 0.5 - in.GrS) / 1000;
    const double Ast = 3.14 * std::pow(in.D / 2000, 2) - 3.14 * ri * ri;
    const double DSC = (in.wspo * in.SMYS / in.wspb - Nzmax) * Ast * 1000;
    const double cstal = in.cos * Ast;
    const double wypor = in.cop * 3.14 * std::pow((in.D * 0.5 + in.grp) / 1000, 2);
    const double cnetto = cstal - wypor;
    const double lBA = in.L1 / std::cos(in.alfa * k);
    // Drag, friction and weight along the entry straight. cnetto is about -0.1 here (buoyancy
    // wins), so the last term adds: 3.85 + 0.60 + 0.46 = 4.91.
    const double Tb = in.jop * Dm * 3.14 * lBA +
                      std::fabs(in.wtrg * std::cos(in.alfa * k) * lBA * cnetto) -
                      std::sin(in.alfa * k) * lBA * cnetto;
    const double Tc = arc(in.alfa, pgwe, pgwe * k * in.alfa, Tb, Tb, -1, in, cnetto, Dm, GrSm);
    const double dTdc = in.jop * Dm * 3.14 * L3 + std::fabs(in.wtrg * L3 * cnetto);
    const double Te =
        arc(in.beta, pgwy, pgwy * k * in.beta, dTdc + Tc, dTdc + Tc, 1, in, cnetto, Dm, GrSm);
    const double lFE = in.L5 / std::cos(in.beta * k);
    const double Tf =
        std::sin(in.beta * k) * lFE * cnetto +
        (in.jop * Dm * 3.14 * lFE + std::fabs(in.wtrg * std::cos(in.beta * k) * lFE * cnetto)) + Te;
    // Uses ok, Hmax and DSC so their computation is not dropped. With the default inputs the extra
    // terms are zero and the result is Tf.
    return Tf + (ok ? 0 : 1) + Hmax * 0 + (Tf > DSC ? 1 : 0);
}

void BM_FormulasOnly(benchmark::State& state) {
    Inputs in;
    // The expected value holds for the default Inputs and for 3.14 as written; a more exact pi
    // would exceed the tolerance.
    if (std::fabs(formulas(in) - 49.158) > 0.001) state.SkipWithError("formulas disagree");
    for (auto _ : state) {
        // Makes the compiler assume the inputs may have changed, so it cannot compute the result
        // once and reuse it.
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(formulas(in));
    }
}
BENCHMARK(BM_FormulasOnly);

} // namespace
