#pragma once
// The crossing on its real site: the ground surveyed along the bore's axis, the water level and
// the cover the pipe must keep under a river bed, a road or a ditch. All of it is optional; a
// project without it has no absolute elevations and F lies at 0,00.
//
// Stations (x) are horizontal distances from F towards A, m. Elevations (z) are m n.p.m., or
// relative to F when no entry elevation is given.
#include <optional>
#include <string>
#include <vector>

namespace kretos {
struct Globals;

struct SurveyPoint {
    double x = 0; // station, m from F
    double z = 0; // ground elevation, m
    bool operator==(const SurveyPoint&) const = default;
};

// A stretch where the crown of the pipe (axis + D/2) must stay at least `cover` below ground.
struct CoverRequirement {
    double from = 0;         // station, m from F
    double to = 0;           // station, m from F
    double cover = 0;        // m
    std::string description; // "koryto rzeki", "droga", ...
    bool operator==(const CoverRequirement&) const = default;
};

// The survey holds at most this many points: more is refused, with the limit named.
inline constexpr std::size_t kMaxSurveyPoints = 10000;

// The physical range of what a site holds. Elevations (the entry elevation, the water level,
// the survey's ground) lie within kMinSiteElevation..kMaxSiteElevation, m (n.p.m., or relative
// to F); stations (survey points, the ends of required stretches) within +-kMaxSiteStation m of
// F; a required cover within 0..kMaxRequiredCover m. Nothing outside is taken: past these the
// numbers describe no crossing, and far past them the arithmetic loses its millimetres.
inline constexpr double kMinSiteElevation = -1000.0; // m
inline constexpr double kMaxSiteElevation = 10000.0; // m
inline constexpr double kMaxSiteStation = 100000.0;  // m
inline constexpr double kMaxRequiredCover = 1000.0;  // m
// At most this many required stretches: no real crossing comes near it.
inline constexpr std::size_t kMaxCoverRequirements = 200;

// A Polish message when `value` lies outside its range (or is not finite), naming the value and
// `what` it is ("Rzędna terenu w punkcie F"); empty when it lies inside.
std::string elevationRangeError(double value, const std::string& what);
std::string stationRangeError(double value, const std::string& what);
std::string coverRangeError(double value, const std::string& what);
// The first value of a required stretch that cannot be used, or a stretch entered backwards
// (from not before to), or more than kMaxCoverRequirements stretches; empty when all can.
std::string requirementError(const CoverRequirement& r, const std::string& what);
std::string requirementsError(const std::vector<CoverRequirement>& required);

struct SiteProfile {
    // "Rzędna terenu w punkcie F [m n.p.m.]"; empty means elevations relative to F.
    std::optional<double> entryElevation;
    // "Odległość od F [m]" / "Rzędna terenu [m n.p.m.]", as entered (sorted by station when the
    // user accepts the table). Stations outside 0..L stay here but are left out of the line.
    std::vector<SurveyPoint> survey;
    // "Zwierciadło wody [m n.p.m.]"
    std::optional<double> waterLevel;
    std::vector<CoverRequirement> required;

    // True when the project carries no site data at all (then nothing about it is saved,
    // drawn or reported).
    bool empty() const {
        return !entryElevation && survey.empty() && !waterLevel && required.empty();
    }
    bool operator==(const SiteProfile&) const = default;
};

// Elevation of the entry point F, m: the entry elevation, or 0 for relative elevations.
double entryElevationOf(const SiteProfile& site);
// Elevation of the exit point A, m: F + Hwe - Hwy.
double exitElevationOf(const SiteProfile& site, const Globals& g);

// The ground line as used: F at its level, the survey points with 0 < x < L in station order,
// A at its level. The line between the points is linear. A survey point at F's or A's station,
// or outside 0..L, is left out (the line is forced through F and A).
std::vector<SurveyPoint> groundLine(const SiteProfile& site, const Globals& g);
// The same for a bore of horizontal length L (m) whose exit point lies at `exitElevation`.
std::vector<SurveyPoint> groundLine(const SiteProfile& site, double L, double exitElevation);

// Ground elevation at station x on a ground line (linear between its points); NaN outside it.
double groundElevationAt(const std::vector<SurveyPoint>& line, double x);

} // namespace kretos
