#pragma once
// Degrees to radians under the names the geometry code uses; the factors themselves, and why
// there are two, are in the method's constants.
#include "math/methodology_constants.h"

namespace kretos {

inline constexpr double kDegToRadGeometry = methodology::kDegGeometry;
inline constexpr double kDegToRadPullForce = methodology::kDegPullForce;

} // namespace kretos
