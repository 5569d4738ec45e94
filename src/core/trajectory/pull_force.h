#pragma once
// Weights per metre, allowable pull force and the pull-back force at B, C, D, E and F.
namespace kretos {
struct App;

// Steps 13a to 13s of the trajectory recomputation.
void computePullForce(App& app);

// Highest number of passes an arc iteration may take before it is declared not converging.
inline constexpr int kMaxArcPasses = 10000;

} // namespace kretos
