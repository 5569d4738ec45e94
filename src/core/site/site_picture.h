#pragma once
// The site profile drawn to scale as a display list: the ground, the water, the obstacles, the
// bore axis with the pipe's outline, the points A to F, the required cover and an elevation
// axis in m n.p.m. The window, its PNG export and the report replay the same list.
#include <optional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "site/cover_check.h"
#include "site/site_data.h"
#include "trajectory/design_axis.h"

namespace kretos {
class ObstacleList;

struct SitePictureScale {
    double pixelsPerMetre = 4; // horizontal, canvas px per m
    int exaggeration = 1;      // the vertical scale is this many times the horizontal one
    // The labels' decimal separator: the regional setting (FormatSettings::decimalSeparator).
    std::string decimalSeparator = ",";
};

// Canvas width and height are capped at this many pixels, a bound on the display list's length
// (one sample a pixel along the axis), never on a raster: the window paints only what it shows.
// A scale that would go beyond it is reduced to fit, and the picture says so (`reduced`).
inline constexpr int kMaxSitePictureSide = 200000;

struct SitePicture {
    Canvas canvas;
    // The mapping the picture used, for a probe that follows the mouse: canvas x of station 0,
    // px per m horizontally, and canvas y of elevation 0 with px per m vertically.
    double x0 = 0, sx = 1, y0 = 0, sy = 1;
    // The probe's line runs from probeTop to probeBottom (canvas y); 0 and 0 without a shape.
    int probeTop = 0, probeBottom = 0;
    // The scale asked for had to be reduced to keep within kMaxSitePictureSide.
    bool reduced = false;
    double stationAt(int canvasX) const { return (canvasX - x0) / sx; }
};

// The probe's line at `station` as operations of their own, drawn over the picture (a window
// moves it without drawing the picture again); nothing off the bore or without a shape.
Canvas siteProbeOverlay(const SitePicture& picture, double station);

// A joint of a drilled hole drawn over the design: its station and elevation (m), its number
// in the survey, and whether it fails a check (marked red and numbered).
struct DrilledJoint {
    double x = 0, z = 0;
    int number = 0;
    bool fails = false;
};

// `probe`: a station to mark with the probe's line, if any. `outerDiameter` in m. `drilled`:
// a pilot hole as drilled, drawn in black through its joints, when not empty.
SitePicture siteProfilePicture(const DesignAxis& axis, const CoverReport& cover,
                               const SiteProfile& site, const ObstacleList& obstacles,
                               double outerDiameter, SitePictureScale scale,
                               std::optional<double> probe = std::nullopt,
                               const std::vector<DrilledJoint>& drilled = {});

} // namespace kretos
