#pragma once
// The bore's design axis as a drawing of true shape: the two arcs with the radii the trajectory
// recomputation gives (pgwe, pgwy), tangent to the straight bottom DC at D and C, and the
// straights FE and BA drawn from the entry and exit points to the arcs' ends.
//
// The radii come from a small-angle rule (sag = radius x angle^2 / 2), so an arc of radius pgwy
// turning through beta rises a little less than hED: its end E lies a few centimetres below the
// point the probe's straight-line formulas use, and the straight FE takes up the difference (its
// slope differs slightly from beta). The points F, D, C and A and both radii are kept exactly.
// The site profile, the DXF drawing and the comparison of variants all use this one axis.
//
// Coordinates: x is the horizontal distance from F towards A, m; y is the elevation, m, positive
// upwards, with F at `entryElevation` (0 for elevations relative to F). The exit point A lies
// Hwe - Hwy above F; D and C lie Hwy below F.
#include <array>
#include <string_view>

namespace kretos {
struct Globals;

struct AxisPoint {
    double x = 0; // m from F
    double y = 0; // elevation, m
};

struct AxisSegment {
    std::string_view name; // "FE", "ED", "DC", "CB", "BA"
    bool arc = false;
    AxisPoint start; // the end nearer to F (in the order F, E, D, C, B, A)
    AxisPoint end;
    // Arcs only: centre and signed radius. A positive radius bends upwards (the centre lies
    // above, as in every sound profile); a negative one (a negative sag hCB or hED) bends down.
    AxisPoint centre;
    double radius = 0;
};

struct DesignAxis {
    // FE, ED, DC, CB, BA in this order. DC runs backwards (end.x < start.x) when L3 < 0.
    std::array<AxisSegment, 5> segments;
    AxisPoint F, E, D, C, B, A;
};

DesignAxis designAxis(const Globals& g, double entryElevation = 0.0);

// The axis elevation at station x, m: on the first segment, in the order FE to BA, whose
// horizontal span holds x. NaN outside 0..L or on a profile with no finite shape.
double axisElevationAt(const DesignAxis& axis, double x);

// Slope angle of the axis at station x, radians, positive rising towards A. NaN where
// axisElevationAt is NaN.
double axisSlopeAt(const DesignAxis& axis, double x);

// Length of one segment along the axis, m (arc length for the arcs).
double segmentLength(const AxisSegment& s);
// Length of the whole axis along the bore, m.
double axisLength(const DesignAxis& axis);

// The point at measured length `s` along the axis from F, with its slope (radians, positive
// rising towards A) and the index of its segment. s is taken within 0..axisLength.
struct AxisStation {
    AxisPoint point;
    double slope = 0;
    int segment = 0; // index into DesignAxis::segments
};
AxisStation axisAtLength(const DesignAxis& axis, double s);

} // namespace kretos
