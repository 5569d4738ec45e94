#pragma once
// The station probe on TrackBar1 and the obstacle buttons.
namespace kretos {
struct App;

void PokazTraj(App& app);
// Sets TrackBar1's position (kept within its range); runs the probe when it changed.
void setTrackBarPosition(App& app, int position);
// Last step of every recomputation: keeps the probe at its distance from F or from A.
void resyncProbe(App& app);

void B_WprowadzPrzeszkClick(App& app);
void B_UsunPrzeszkClick(App& app);
void B_NastepnaPrzeszClick(App& app);

} // namespace kretos
