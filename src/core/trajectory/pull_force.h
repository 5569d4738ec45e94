#pragma once
// Weights per metre, allowable pull force and the pull-back force at B, C, D, E and F.
namespace kretos {
struct App;

// The pull-force stage of the trajectory recomputation, after the geometry: reads the pipe and
// installation texts, writes the allowable pull force and the pull-back force at F, and marks
// the status line when the pull-back force exceeds the allowable one.
void computePullForce(App& app);

// Highest number of passes an arc iteration may take before it is declared not converging.
inline constexpr int kMaxArcPasses = 10000;

} // namespace kretos
