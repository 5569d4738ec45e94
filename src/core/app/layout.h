#pragma once
namespace kretos {
struct App;
struct Control;

// Centres the group boxes on their pages; first step of every recomputation.
void CentrujNaEkranie(App& app);
// Nearest integer of x * 0.5 style halves, ties to even, as every layout expression rounds.
int roundHalfEven(double x);
// Shows an overlay panel (the about panel, the report panel) centred on the first tab page, not
// on the whole window, in front of the pages (the gui raises a panel made visible).
void showPanelCentred(App& app, Control& panel);

} // namespace kretos
