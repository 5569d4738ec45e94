#pragma once
// The trajectory recomputation: layout, geometry with its status line, pull force, drawing
// and the probe's re-synchronisation, in that order.
namespace kretos {
struct App;

// Full recomputation, bound to resize, page change, entering the trajectory page or the stress
// button, and leaving any trajectory input.
void RysujTraj(App& app);

// The input stage: up-down positions from the texts, link offsets, L rewritten, angles clamped.
void readTrajectoryInputs(App& app);
// Everything after the input stage: geometry and status, pull force, drawing, probe
// re-synchronisation. Shared by RysujTraj and the up-downs' RysujTraj_Click.
void recomputeFromGeometry(App& app);
// The geometry and its status line alone (no pull force, no drawing).
void computeGeometry(App& app);

} // namespace kretos
