#pragma once
namespace kretos {
struct App;

// Centres the group boxes on their pages; first step of every recomputation.
void CentrujNaEkranie(App& app);
// Nearest integer of x * 0.5 style halves, ties to even, as every layout expression rounds.
int roundHalfEven(double x);

} // namespace kretos
