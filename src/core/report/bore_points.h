#pragma once
// The characteristic points of the bore as the report's profile section shows them: where each
// lies along the bore and below the entry level, the arc it bounds, and the pull-back force
// there, all from the values the last trajectory recomputation left.
#include <array>
#include <string>

namespace kretos {
struct Globals;

struct BorePoint {
    std::string name; // "F", "E", "D", "C", "B", "A"
    double distance;  // horizontal distance from the entry point F, m
    double depth;     // below the entry level, m; negative above it
    double radius;    // radius of the arc the point bounds (ED for E and D, CB for C and B),
                      // m; NaN for F and A, which bound no arc
    std::string arc;  // "ED", "CB" or empty
    double force;     // pull-back force, kN
};

// F, E, D, C, B, A in the order of the entry point outwards.
// Distances: E at L5, D at L5 + L4, C at D + L3 (behind D when L3 is negative), B at C + L2,
// A at L. Depths: E at hL5, D and C on the bottom at Hwy, B at Hwy - Hwe + hL1, A on the exit
// level at Hwy - Hwe (the exit level lies Hwe - Hwy above the entry level).
// Forces: the pipe enters at A with no force and is pulled towards F; Tb, Tc, Td = Tc + dTdc
// (the force at D is never stored), Te, and Tf, the installation force.
std::array<BorePoint, 6> borePoints(const Globals& g);

} // namespace kretos
