#include "trajectory/trajectory.h"

#include <cmath>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "app/picture_layout.h"
#include "math/checked.h"
#include "math/methodology_constants.h"
#include "stress/impossible_inputs.h"
#include "trajectory/linked_controls.h"
#include "trajectory/probe.h"
#include "trajectory/pull_force.h"

namespace kretos {
namespace {

constexpr double kDeg = methodology::kDegGeometry;

// Angles are held within 5..35 degrees; the replacement texts are literal, with a comma.
void clampAngle(App& app, Control& angle, Control& upDown, Control& companion) {
    if (checked::gt(app.num(angle), 35)) angle.text = "35,0";
    if (checked::lt(app.num(angle), 5)) angle.text = "5,0";
    setUpDown(upDown, companion, checked::roundEven(2 * app.num(angle)));
}

} // namespace

void readTrajectoryInputs(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    setUpDown(w.UD_Traj_Hwe, w.LabeledEdit1, checked::roundEven(10 * app.num(w.LE_Traj_Hwe)));
    setUpDown(w.UD_Traj_Hwy, w.LabeledEdit2, checked::roundEven(10 * app.num(w.LE_Traj_Hwy)));
    if (w.CB_PolaczH.checked) g.dPosH = w.UD_Traj_Hwe.position - w.UD_Traj_Hwy.position;
    app.write(w.LE_Traj_L, app.num(w.LE_Traj_L), 1);
    clampAngle(app, w.LE_Traj_alfa, w.UD_Traj_KatWe, w.LabeledEdit3);
    clampAngle(app, w.LE_Traj_beta, w.UD_Traj_KatWy, w.LabeledEdit4);
    if (w.CB_PolaczK.checked) g.dPosK = w.UD_Traj_KatWe.position - w.UD_Traj_KatWy.position;
}

void computeGeometry(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    using checked::ge;
    using checked::lt;

    g.trajectory.progress = Progress::Running;
    g.margX = 42;
    g.margY = 25;
    g.szerL3 = 60;

    g.mpg = app.num(w.LE_Traj_MinR);
    g.Hwe = app.num(w.LE_Traj_Hwe);
    g.Hwy = app.num(w.LE_Traj_Hwy);
    g.Hmax = checked::gt(g.Hwe, g.Hwy) ? g.Hwe : g.Hwy;

    // Arc CB on the side of the exit point A. The radius is the small-angle form of the arc
    // (sag = R * angle^2 / 2), on purpose.
    g.L = app.num(w.LE_Traj_L);
    g.alfa = app.num(w.LE_Traj_alfa);
    g.L1 = app.num(w.LE_prostyL1);
    const double a = g.alfa * kDeg;
    g.hL1 = std::tan(a) * g.L1;
    g.hCB = g.Hwe - g.hL1;
    g.pgwe = checked::div(2 * g.hCB, a * a);
    g.L2 = std::sin(a) * g.pgwe;
    app.write(w.LE_Traj_L2, g.L2, 1);
    app.write(w.LE_Traj_Rwe, g.pgwe, 1);
    if (lt(g.pgwe, g.mpg)) setTrajectoryVerdict(app, TrajectoryVerdict::RadiusCB);

    // Arc ED on the side of the entry point F.
    g.beta = app.num(w.LE_Traj_beta);
    g.L5 = app.num(w.LE_prostyL5);
    const double b = g.beta * kDeg;
    g.hL5 = std::tan(b) * g.L5;
    g.hED = g.Hwy - g.hL5;
    g.pgwy = checked::div(2 * g.hED, b * b);
    g.L4 = std::sin(b) * g.pgwy;
    app.write(w.LE_Traj_L4, g.L4, 1);
    app.write(w.LE_Traj_Rwy, g.pgwy, 1);
    if (lt(g.pgwy, g.mpg)) setTrajectoryVerdict(app, TrajectoryVerdict::RadiusED);

    // Straight DC takes what is left of L.
    g.L3 = g.L - g.L1 - g.L2 - g.L4 - g.L5;
    app.write(w.LE_Traj_L3, g.L3, 1);
    if (lt(g.L3, 0)) setTrajectoryVerdict(app, TrajectoryVerdict::LengthDC);
    if (ge(g.L3, 0) && ge(g.pgwe, g.mpg) && ge(g.pgwy, g.mpg))
        setTrajectoryVerdict(app, TrajectoryVerdict::Passed);
    // A profile no crossing can have gets no verdict: its message replaces the passing one.
    if (g.trajectory.verdict == TrajectoryVerdict::Passed)
        if (auto impossible = impossibleGeometry(g))
            setTrajectoryVerdict(app, TrajectoryVerdict::ImpossibleInput, *impossible);
}

namespace {

// Runs steps of the recomputation; when an error stops them, the passing verdict of an earlier
// run no longer stands for what the window shows.
template <class Steps> void withoutVerdictOnError(App& app, Steps steps) {
    try {
        steps();
    } catch (const KretosError&) {
        app.g.trajectory.progress = Progress::Stopped;
        if (app.g.trajectory.verdict == TrajectoryVerdict::Passed)
            setTrajectoryVerdict(app, TrajectoryVerdict::Stopped);
        throw;
    }
}

} // namespace

void recomputeFromGeometry(App& app) {
    withoutVerdictOnError(app, [&] {
        computeGeometry(app);
        computePullForce(app);
        drawProfile(app);
        resyncProbe(app);
    });
}

void RysujTraj(App& app) {
    CentrujNaEkranie(app);
    withoutVerdictOnError(app, [&] { readTrajectoryInputs(app); });
    recomputeFromGeometry(app);
}

} // namespace kretos
