#pragma once
// Degrees to radians. The program has two factors on purpose, each for its own computations;
// every figure it prints was produced with them. Neither is to be replaced by pi/180 to full
// precision, nor made equal to the other: the results would move in their last digits.
namespace kretos {

// Degrees to radians in the profile geometry and the probe's read-outs (rad per degree).
inline constexpr double kDegToRadGeometry = 0.01745329;
// Degrees to radians in the installation pull force (rad per degree).
inline constexpr double kDegToRadPullForce = 0.0174532925;

} // namespace kretos
