#include "trajectory/trajectory.h"

#include <cmath>
#include <string>

#include "app/app.h"
#include "app/layout.h"
#include "app/picture_layout.h"
#include "math/angles.h"
#include "math/checked.h"
#include "trajectory/linked_controls.h"
#include "trajectory/probe.h"
#include "trajectory/pull_force.h"

namespace kretos {
namespace {

constexpr double kDeg = kDegToRadGeometry;

constexpr const char* kStatusOk = "Trajektoria prawidłowa!";
constexpr const char* kStatusCB = "Promień odcinka CB mniejszy od minimalnego!";
constexpr const char* kStatusED = "Promień odcinka ED mniejszy od minimalnego!";
constexpr const char* kStatusDC = "Długość odcinka DC mniejsza od zera!";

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
    if (lt(g.pgwe, g.mpg)) w.LE_Traj_Status.text = kStatusCB;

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
    if (lt(g.pgwy, g.mpg)) w.LE_Traj_Status.text = kStatusED;

    // Straight DC takes what is left of L.
    g.L3 = g.L - g.L1 - g.L2 - g.L4 - g.L5;
    app.write(w.LE_Traj_L3, g.L3, 1);
    if (lt(g.L3, 0)) w.LE_Traj_Status.text = kStatusDC;
    if (ge(g.L3, 0) && ge(g.pgwe, g.mpg) && ge(g.pgwy, g.mpg)) w.LE_Traj_Status.text = kStatusOk;
}

void recomputeFromGeometry(App& app) {
    computeGeometry(app);
    computePullForce(app);
    drawProfile(app);
    resyncProbe(app);
}

void RysujTraj(App& app) {
    CentrujNaEkranie(app);
    readTrajectoryInputs(app);
    recomputeFromGeometry(app);
}

} // namespace kretos
