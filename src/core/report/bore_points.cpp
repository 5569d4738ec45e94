/*
 * Builds the six points by adding up the section lengths outwards from F, each distance resting on
 * the one before; only A takes its distance directly from g.L.
 */
#include "report/bore_points.h"

#include <limits>

#include "app/globals.h"

namespace kretos {

std::array<BorePoint, 6> borePoints(const Globals& g) {
    constexpr double none = std::numeric_limits<double>::quiet_NaN();
    const double xE = g.L5;
    const double xD = xE + g.L4;
    const double xC = xD + g.L3;
    const double xB = xC + g.L2;
    // Hwy 5 and Hwe 6 give -1: the exit lies 1 m above the entry.
    const double exitLevel = g.Hwy - g.Hwe; // depth of the exit level below the entry level
    return {{
        {"F", 0.0, 0.0, none, "", g.Tf},
        {"E", xE, g.hL5, g.pgwy, "ED", g.Te},
        {"D", xD, g.Hwy, g.pgwy, "ED", g.Tc + g.dTdc},
        {"C", xC, g.Hwy, g.pgwe, "CB", g.Tc},
        {"B", xB, exitLevel + g.hL1, g.pgwe, "CB", g.Tb},
        {"A", g.L, exitLevel, none, "", 0.0},
    }};
}

} // namespace kretos
