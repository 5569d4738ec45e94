#pragma once
// The four up-downs beside the depths and angles, and the two link boxes.
namespace kretos {
struct App;
struct Control;

// Sets an up-down's position (kept within its range) and mirrors it into its hidden
// companion field.
void setUpDown(Control& upDown, Control& companion, int position);

void UD_Traj_HweChanging(App& app);
void UD_Traj_HwyChanging(App& app);
void UD_Traj_KatWeChanging(App& app);
void UD_Traj_KatWyChanging(App& app);
void CB_PolaczHClick(App& app);
void CB_PolaczKClick(App& app);
// Click of any of the four up-downs: the link prologue, then the recomputation from the
// geometry on (the up-downs replace the input stage).
void RysujTraj_Click(App& app);

} // namespace kretos
