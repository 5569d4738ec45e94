#pragma once
// The crossing's longitudinal profile as a CAD drawing: plain entities on named layers, in
// drawing units of 1 m, ready for a DXF writer. x is the distance from F towards A; y is the
// elevation (m n.p.m. when the entry elevation is known, else relative with F at 0) multiplied
// by the vertical exaggeration. The axis is the design axis (trajectory/design_axis.h): at
// exaggeration 1 its arcs are true arcs with the program's radii, at 2, 5 or 10 they become
// polylines whose chords stray less than 1 cm from the arc at true scale.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kretos {
struct Design;
class ObstacleList;

enum class CadLayer { Axis, Pipe, Ground, Water, Obstacles, Labels, Grid };

struct CadLayerStyle {
    std::string_view name;     // "OS_PRZEWIERTU" ...
    int colour;                // AutoCAD colour index
    std::string_view linetype; // "CONTINUOUS", "CENTER", "DASHED", "DOT"
    int lineweight;            // 1/100 mm
};
// The seven layers in the order the drawing lists them.
const std::array<CadLayerStyle, 7>& cadLayerStyles();
const CadLayerStyle& cadLayerStyle(CadLayer layer);

struct CadPoint {
    double x = 0, y = 0; // drawing units (m)
};

enum class CadAlign { Left, Centre, Right };
enum class CadBaseline { Bottom, Middle, Top };

// One entity: a line (two points), a polyline (its vertices), an arc drawn counter-clockwise
// from `startDeg` to `endDeg` (degrees from the x axis; points[0] is its centre) or a single
// line of text (points[0] is its alignment point).
struct CadEntity {
    enum Kind { Line, Polyline, Arc, Text };
    Kind kind = Line;
    CadLayer layer = CadLayer::Axis;
    std::vector<CadPoint> points;
    double radius = 0, startDeg = 0, endDeg = 0; // arcs
    double height = 0;                           // texts, m
    std::string text;                            // UTF-8
    CadAlign align = CadAlign::Left;
    CadBaseline baseline = CadBaseline::Bottom;
};

struct CadDrawing {
    std::vector<CadEntity> entities; // the axis first, from F to A
    CadPoint min, max;               // extents (texts estimated)
};

// What is known of the site. Without a survey the ground is the two levels: the entry level
// at F and the exit level Hwe - Hwy above it, each drawn to the middle of DC.
struct SheetSite {
    std::optional<double> entryElevation; // m n.p.m. of the ground at F; none: relative
    // Surveyed ground: (distance from F, elevation) in drawing order, strictly between F and A
    // and in the elevations of the drawing; the line runs through F and A at their levels.
    std::vector<CadPoint> ground;
    std::optional<double> waterLevel; // elevation of the water, drawn where the ground is lower
    struct Cover {
        double value = 0;   // m, smallest cover of the pipe's crown
        double station = 0; // m from F
    };
    std::optional<Cover> smallestCover;
};

// Vertical exaggerations offered: 1 (true scale), 2, 5 and 10.
inline constexpr std::array<int, 4> kSheetExaggerations{1, 2, 5, 10};
bool validExaggeration(int k);

// Text heights, m: readable at 1:500 (2.5 mm and more on paper).
inline constexpr double kTextHeight = 1.25;
inline constexpr double kLetterHeight = 1.75;
inline constexpr double kTitleHeight = 2.5;
// Largest distance of a polyline's chord from its arc, m at true scale.
inline constexpr double kChordTolerance = 0.005;

// Builds the drawing from the program's design (design/design.h), the obstacles and the site.
// nullopt on success, else a Polish message why the profile cannot be drawn (no design whose
// trajectory was computed: the stop's own message; a geometry that is not finite; an
// exaggeration other than 1, 2, 5, 10); `out` is then left empty.
std::optional<std::string> profileSheet(const Design& design, const ObstacleList& obstacles,
                                        const SheetSite& site, int exaggeration, CadDrawing& out);

// The number of equal chords that keeps each within kChordTolerance of an arc of `radius` (m)
// turning through `sweep` (radians); at least 1.
// Whether every number of the drawing (points, radii, angles, heights, extents) is finite.
bool finiteDrawing(const CadDrawing& drawing);

int chordCount(double radius, double sweep);

} // namespace kretos
