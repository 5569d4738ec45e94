#pragma once
// Allowable bending stress and the three minimum bend radii of the pipe page.
namespace kretos {
struct App;

void B_Obl_DNZClick(App& app);
// Focus leaves the page "Dane wyjściowe": the chosen radius goes to LE_Traj_MinR.
void TabRurociagExit(App& app);
void CB_balastChange(App& app);

} // namespace kretos
