#pragma once
// Inputs no real crossing or pipe can have. The computations still run on them as they stand,
// but their status lines name the impossible input instead of giving a verdict.
#include <optional>
#include <string>

namespace kretos {
struct App;
struct Globals;

// The profile of the last geometry: a negative straight BA or FE, or an arc whose radius is
// not positive (the depth does not reach below the straight).
std::optional<std::string> impossibleGeometry(const Globals& g);

// The pipe and installation data the pull force works with: a diameter, wall, yield strength,
// modulus, load or safety factor that is not positive, a wall of at least half the diameter, a
// negative coating, drag, friction or unit weight.
std::optional<std::string> impossiblePipeData(const App& app);

// Everything the stress analysis works with: the profile, the pipe data, Poisson's ratio poi
// outside (0; 0,5), a temperature below absolute zero, a negative cover, water column or soil
// unit weight.
std::optional<std::string> impossibleStressInput(const App& app, double poi);

} // namespace kretos
