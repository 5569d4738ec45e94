/*
 * Carries a click on a depth or angle up-down through to a new profile. The Changing handlers note
 * which partner of a pair moved, the link boxes store the pair's offset, and RysujTraj_Click
 * applies both before it writes the input fields and recomputes. A Changing handler must therefore
 * run before the click, or the wrong partner is moved.
 */
#include "trajectory/linked_controls.h"

#include <string>

#include "app/app.h"
#include "trajectory/trajectory.h"

namespace kretos {
void setUpDown(Control& upDown, Control& companion, int position) {
    upDown.setPosition(position);
    // Read back from the control, since the requested position may have been limited.
    companion.text = std::to_string(upDown.position);
}

void UD_Traj_HweChanging(App& app) {
    app.g.zmianaHwe = 1;
    app.g.zmianaHwy = 0;
}
void UD_Traj_HwyChanging(App& app) {
    app.g.zmianaHwe = 0;
    app.g.zmianaHwy = 1;
}
void UD_Traj_KatWeChanging(App& app) {
    app.g.zmianaKatWe = 1;
    app.g.zmianaKatWy = 0;
}
void UD_Traj_KatWyChanging(App& app) {
    app.g.zmianaKatWe = 0;
    app.g.zmianaKatWy = 1;
}

void CB_PolaczHClick(App& app) {
    WindowState& w = app.w;
    // Always Hwe minus Hwy: positions 50 and 30 store 20, so Hwe moved to 55 later takes Hwy to
    // 35.
    app.g.dPosH = w.CB_PolaczH.checked ? w.UD_Traj_Hwe.position - w.UD_Traj_Hwy.position : 0;
}

void CB_PolaczKClick(App& app) {
    WindowState& w = app.w;
    app.g.dPosK = w.CB_PolaczK.checked ? w.UD_Traj_KatWe.position - w.UD_Traj_KatWy.position : 0;
}

void RysujTraj_Click(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    // A linked partner follows the clicked control at the link offset; the control keeps it
    // within its range, so the offset may shrink at a range limit.
    if (w.CB_PolaczH.checked) {
        if (g.zmianaHwe == 1 && g.zmianaHwy == 0)
            setUpDown(w.UD_Traj_Hwy, w.LabeledEdit2, w.UD_Traj_Hwe.position - g.dPosH);
        if (g.zmianaHwe == 0 && g.zmianaHwy == 1)
            setUpDown(w.UD_Traj_Hwe, w.LabeledEdit1, w.UD_Traj_Hwy.position + g.dPosH);
    }
    if (w.CB_PolaczK.checked) {
        if (g.zmianaKatWe == 1 && g.zmianaKatWy == 0)
            setUpDown(w.UD_Traj_KatWy, w.LabeledEdit4, w.UD_Traj_KatWe.position - g.dPosK);
        if (g.zmianaKatWe == 0 && g.zmianaKatWy == 1)
            setUpDown(w.UD_Traj_KatWe, w.LabeledEdit3, w.UD_Traj_KatWy.position + g.dPosK);
    }
    // Depth positions count tenths of a metre and angle positions half degrees, so 55 means 5.5 m
    // and 25 means 12.5 degrees.
    app.write(w.LE_Traj_Hwe, w.UD_Traj_Hwe.position / 10.0, 1);
    app.write(w.LE_Traj_Hwy, w.UD_Traj_Hwy.position / 10.0, 1);
    app.write(w.LE_Traj_alfa, w.UD_Traj_KatWe.position * 0.5, 1);
    app.write(w.LE_Traj_beta, w.UD_Traj_KatWy.position * 0.5, 1);
    recomputeFromGeometry(app);
}

} // namespace kretos
