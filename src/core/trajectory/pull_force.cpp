#include "trajectory/pull_force.h"

#include <cmath>
#include <string>

#include "app/app.h"
#include "math/checked.h"
#include "math/methodology_constants.h"
#include "stress/impossible_inputs.h"

namespace kretos {
namespace {

constexpr double k = methodology::kDegPullForce;
constexpr double kPi = methodology::kPi;

void requireWorkingTension(const App& app, double T, const char* arc) {
    if (!(std::isfinite(T) && T > 0)) {
        const std::string shown = std::isnan(T)   ? std::string("nieokreślona")
                                  : std::isinf(T) ? std::string("nieskończona")
                                                  : app.fmtNum(T, 3) + " kN";
        throw ComputationError(std::string("Siła ciągnięcia na początku łuku ") + arc +
                               " nie jest dodatnia (T = " + shown +
                               "), więc nie można obliczyć siły instalacyjnej");
    }
}

[[noreturn]] void notConverging(const char* arc) {
    throw ComputationError(std::string("Obliczenie siły na łuku ") + arc + " nie jest zbieżne po " +
                           std::to_string(kMaxArcPasses) + " przybliżeniach");
}

struct ArcInputs {
    double angle;  // degrees
    double radius; // m
    double length; // arc length, m
    double wtrg, jop;
    double weightSign; // -1 descending (CB), +1 rising (ED)
};

// One pass of the curved-segment method: normal force, friction, drag and weight on the arc.
// Returns the force increment over the arc; leaves the iteration values in g.
double arcIncrement(Globals& g, const ArcInputs& in) {
    using checked::div;
    const double half = in.angle * 0.5 * k;
    g.h = (1 - std::cos(half)) * in.radius;
    const double wall = g.Dm - g.GrSm;
    g.I = wall * wall * wall * kPi * g.GrSm * 0.125;
    g.j = checked::sqrt(div(g.E * 1000 * g.I, g.T));
    g.U = div(in.length, g.j);
    g.X = in.length * 3 / 12 - std::tanh(g.U * 0.5) * g.j * 0.5;
    const double l12 = in.length / 12;
    g.Y = l12 * l12 * 18 - g.j * g.j * (1 - checked::sech(g.U * 0.5));
    g.N = div(g.h * g.T - std::cos(half) * g.cnetto * g.Y, g.X);
    g.tarcie = std::fabs(in.wtrg * g.N);
    g.opor = in.jop * g.Dm * kPi * in.length;
    return 2 * g.tarcie + g.opor + in.weightSign * std::sin(half) * in.length * g.cnetto;
}

// Fixed-point iteration on the working tension of one arc: the tension is the mean of the
// forces at its two ends, starting from the force at the near end. Leaves the last increment
// over the arc and the force at its far end; at most kMaxArcPasses passes.
void iterateArc(App& app, const ArcInputs& in, double nearForce, double& increment,
                double& farForce, int& passes, const char* arc) {
    Globals& g = app.g;
    g.T = nearForce;
    passes = 0;
    do {
        if (passes == kMaxArcPasses) notConverging(arc);
        requireWorkingTension(app, g.T, arc);
        ++passes;
        increment = arcIncrement(g, in);
        farForce = nearForce + increment;
        g.Tsr = (nearForce + farForce) * 0.5;
        g.zmT = std::fabs(checked::div(g.Tsr - g.T, g.T) * 100);
        g.T = g.Tsr;
    } while (!checked::lt(g.zmT, methodology::kArcTolerancePercent));
}

} // namespace

void computePullForce(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    using checked::div;

    // Pipe data and factors as typed (diameters and thicknesses in mm, stresses in MPa).
    g.wspo = app.num(w.LE_WspObciazenia);
    g.wspb = app.num(w.LE_WspBezpiecz);
    g.E = app.num(w.LE_modulE);
    g.D = app.num(w.LE_Dz);
    g.Dm = g.D / 1000;
    g.GrS = app.num(w.LE_GrS);
    g.GrSm = g.GrS / 1000;
    g.grp = app.num(w.LE_grubPowOchr);
    g.SMYS = app.num(w.LE_SMYS);

    // Allowable pull force (kN): the allowed axial stress less the bending stress at the
    // tighter radius, over the steel cross-section.
    g.Rmin = checked::gt(g.pgwe, g.pgwy) ? g.pgwy : g.pgwe;
    g.Nzmax = div(g.D * g.E / 1000, g.Rmin * 2);
    const double outerR = g.D / 2000;
    const double innerR = (g.D * 0.5 - g.GrS) / 1000;
    g.Ast = kPi * outerR * outerR - kPi * innerR * innerR;
    g.DSC = (div(g.wspo * g.SMYS, g.wspb) - g.Nzmax) * g.Ast * 1000;
    app.write(w.LE_DopSilaCiagn, g.DSC, 2);

    // Weights per metre (kN/m): empty, full of water, full of drilling fluid, buoyancy, and
    // the net weight in the bore for the chosen ballast.
    const double cos_ = app.num(w.LE_CobjStali);
    g.cstal = cos_ * g.Ast;
    const double cow = app.num(w.LE_CiezarObjWody);
    const double cop = app.num(w.LE_Ciezar_ObjPluczki);
    const double ain = kPi * innerR * innerR;
    g.crwo = cow * ain + g.cstal;
    g.crpl = cop * ain + g.cstal;
    const double coatedR = (g.D * 0.5 + g.grp) / 1000;
    g.wypor = cop * kPi * coatedR * coatedR;
    if (w.CB_balast.itemIndex == 0) {
        g.cnetto = g.cstal - g.wypor;
    } else if (w.CB_cieczbalast.itemIndex == 0) {
        g.cnetto = g.crwo - g.wypor;
    } else if (w.CB_cieczbalast.itemIndex == 1) {
        g.cnetto = g.crpl - g.wypor;
    } // with no liquid selected cnetto keeps its last value

    // A zero BA would start the arc iteration from zero force.
    if (g.L1 == 0) g.L1 = methodology::kZeroL1;

    const double wtrg = app.num(w.LE_WspTarcia);
    const double jop = app.num(w.LE_OporPluczki);

    // Straight BA, descending from A: drag, friction and the weight along the slope.
    const double ca = std::cos(g.alfa * k), sa = std::sin(g.alfa * k);
    g.lBA = div(g.L1, ca);
    g.tarcie = std::fabs(wtrg * ca * g.lBA * g.cnetto);
    g.opor = jop * g.Dm * kPi * g.lBA;
    g.Tb = g.opor + g.tarcie - sa * g.lBA * g.cnetto;

    // Arc CB from the force at B.
    g.lCB = g.pgwe * k * g.alfa;
    iterateArc(app, {g.alfa, g.pgwe, g.lCB, wtrg, jop, -1}, g.Tb, g.dTcb, g.Tc, g.passesCB, "CB");

    // Straight DC; with a negative L3 the drag is negative and enters as it is.
    g.tarcie = std::fabs(wtrg * g.L3 * g.cnetto);
    g.opor = jop * g.Dm * kPi * g.L3;
    g.dTdc = g.opor + g.tarcie;

    // Arc ED, rising, from the force at D.
    g.lED = g.pgwy * k * g.beta;
    iterateArc(app, {g.beta, g.pgwy, g.lED, wtrg, jop, +1}, g.dTdc + g.Tc, g.dTed, g.Te, g.passesED,
               "ED");

    // Straight FE, rising to the rig: the pull-back force at F.
    const double cbt = std::cos(g.beta * k), sbt = std::sin(g.beta * k);
    g.lFE = div(g.L5, cbt);
    g.tarcie = std::fabs(wtrg * cbt * g.lFE * g.cnetto);
    g.opor = jop * g.Dm * kPi * g.lFE;
    g.dTfe = sbt * g.lFE * g.cnetto + (g.opor + g.tarcie);
    g.Tf = g.dTfe + g.Te;
    app.write(w.LE_SilaCiagn, g.Tf, 2);

    // The pull-back force against the allowable one.
    if (checked::gt(g.Tf, g.DSC)) setTrajectoryVerdict(app, TrajectoryVerdict::PullForce);
    // Pipe data no pipe can have get no verdict: their message replaces the passing one.
    if (g.trajectory.verdict == TrajectoryVerdict::Passed)
        if (auto impossible = impossiblePipeData(app))
            setTrajectoryVerdict(app, TrajectoryVerdict::ImpossibleInput, *impossible);
    // Every check of the trajectory has been made.
    g.trajectory.progress = Progress::Done;
}

} // namespace kretos
