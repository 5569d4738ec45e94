#pragma once
// The pilot hole: the drilling crew's plan rod by rod along the design axis, and the check of
// the hole as drilled from the steering tool's survey.
//
// Angles: the pitch is the slope of the hole, in % (100 x tan) or in degrees, negative going
// down from F towards A. Lengths in m; the measured length (MD) runs along the hole from F.
// Depths are below the entry level (F), elevations are relative to F unless a site gives F's.
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "site/cover_check.h"
#include "site/site_data.h"
#include "trajectory/design_axis.h"
#include "trajectory/obstacles.h"

namespace kretos {
struct App;
struct Design;
struct FormatSettings;

inline constexpr double kDefaultRodLength = 9.60; // m
inline constexpr double kMinRodLength = 1.0;      // m; no rig drills with shorter rods
inline constexpr double kMaxRodLength = 20.0;     // m
inline constexpr double kDefaultTolerance = 0.50; // m
inline constexpr double kMaxTolerance = 10.0;     // m
inline constexpr int kMaxSurveyJoints = 2000;
inline constexpr double kMaxPitchPercent = 90.0;
// A given depth further than this from the computed one is flagged, m.
inline constexpr double kDepthFlag = 0.20;

// One joint of the steering tool's survey.
struct SurveyJoint {
    double md = 0;                                           // m along the hole from F
    double pitch = 0;                                        // %
    double depth = std::numeric_limits<double>::quiet_NaN(); // m, the tool's own; NaN: none
    friend bool operator==(const SurveyJoint& a, const SurveyJoint& b) {
        const auto same = [](double x, double y) {
            return x == y || (std::isnan(x) && std::isnan(y));
        };
        return a.md == b.md && a.pitch == b.pitch && same(a.depth, b.depth);
    }
};

// What the user gives; stored in the project file.
struct PilotSettings {
    double rodLength = kDefaultRodLength;
    double tolerance = kDefaultTolerance; // "Dopuszczalna odchyłka [m]"
    std::vector<SurveyJoint> survey;
    bool isDefault() const {
        return rodLength == kDefaultRodLength && tolerance == kDefaultTolerance && survey.empty();
    }
    friend bool operator==(const PilotSettings&, const PilotSettings&) = default;
};

// A Polish message for a rod length, a tolerance or a survey that cannot be used; empty when
// it can. The survey must start at F (its first joint at MD 0: the tool adds nothing itself),
// its measured lengths must rise, every pitch lie within +-90 %, every value be finite, and it
// may hold at most kMaxSurveyJoints joints.
std::string rodLengthError(double rodLength);
std::string toleranceError(double tolerance);
std::string surveyError(const std::vector<SurveyJoint>& survey);
// What a survey taken in (pasted, read from a file, given to kretos-batch) must be besides: at
// least two joints, the first in F, to make a hole of.
std::string usableSurveyError(const std::vector<SurveyJoint>& survey);

struct PlanRow {
    int rod = 0;          // joints counted from F (0 is F itself)
    double md = 0;        // m
    double x = 0;         // station, m from F
    double depth = 0;     // below the entry level, m
    double elevation = 0; // m (relative to F when the site gives no elevation)
    double pitchPercent = 0;
    double pitchDegrees = 0;
    double changeDegrees = 0; // change of pitch over the rod ending here
    std::string segment;      // "FE", "ED", "DC", "CB", "BA"
    bool tooSharp = false;    // the change exceeds the rod's length / mpg
};

struct PilotPlan {
    std::string error; // nothing planned when not empty
    double rodLength = 0;
    double mpg = 0;
    double maxChangeDegrees = 0; // what one rod may turn: rod length / mpg
    double entryElevation = 0;
    bool absoluteElevations = false; // the site gives F's elevation
    std::vector<PlanRow> rows;       // from F; the last row is at A
    int tooSharpCount = 0;
};

// The drilled path and its check, per joint of the survey.
struct CheckRow {
    double md = 0, pitch = 0;
    double x = 0, depth = 0, elevation = 0;
    double deviation = std::numeric_limits<double>::quiet_NaN(); // drilled - design, m; NaN
                                                                 // beyond the axis
    double radius1 = std::numeric_limits<double>::quiet_NaN();   // over the last rod, m; inf
                                                                 // straight; NaN at F
    double radius3 = std::numeric_limits<double>::quiet_NaN();   // over the last three rods
    double givenDepth = std::numeric_limits<double>::quiet_NaN();
    bool depthFlagged = false; // |given - computed| > kDepthFlag
    bool radiusFails = false;  // radius3 below mpg
    bool deviationFails = false;
    bool coverFails = false; // within a required stretch, the crown less deep than required
    bool fails() const { return radiusFails || deviationFails || coverFails; }
};

struct PilotCheck {
    std::string error;                 // a bad survey or tolerance: nothing checked
    bool verdictGiven = false;         // false: the design or the path has no finite shape
    bool passes = false;               // every check holds
    std::string verdict;               // "Pilot zgodny z projektem", "Pilot niezgodny z projektem"
                                       // or why no verdict is given
    std::vector<std::string> failures; // each failing joint and check, in Polish
    std::vector<std::string> notes;    // given depths that differ, and the like
    double tolerance = 0, mpg = 0;
    double exitDistance = std::numeric_limits<double>::quiet_NaN(); // last joint to A, m
    std::vector<CheckRow> rows;
};

struct PilotResult {
    std::string geometryError; // no design to follow: why (the stop's own message)
    DesignAxis axis;
    std::vector<SurveyPoint> ground; // the site's ground line; empty without site data
    double L = 0;
    // With site data, what its to-scale picture shows besides the hole: the site, its cover
    // check, the obstacles and the pipe's outer diameter (m).
    SiteProfile site;
    CoverReport cover;
    ObstacleList obstacles;
    double outerDiameter = std::numeric_limits<double>::quiet_NaN();
    PilotPlan plan;
    PilotCheck check;
};

// The plan along `axis` (elevations from the axis itself), rods of `rodLength`, mpg for the
// rig's limit.
PilotPlan planPilot(const DesignAxis& axis, double rodLength, double mpg, bool absoluteElevations);

// The minimum-curvature path of the survey from F at the axis's F, checked against the axis.
PilotCheck checkPilot(const DesignAxis& axis, double L, const std::vector<SurveyJoint>& survey,
                      double tolerance, double mpg, const FormatSettings& fs);

// With site data: within every required stretch, each joint's crown (crownAbove,
// site/cover_check.h, with the joint's pitch; D in m) must lie at least the stretch's cover below
// the ground. Failing joints are named and the verdict follows; nothing happens to a check that
// gave no verdict.
void checkCover(PilotCheck& check, const std::vector<SurveyPoint>& ground,
                const std::vector<CoverRequirement>& required, double diameter,
                const FormatSettings& fs);

// Both from the design (design/design.h): the plan along its axis and, when there is a survey,
// the check, with the pilot's rod length, tolerance and survey, the site's ground and required
// cover and the obstacles the picture shows. Without a design whose trajectory was computed
// nothing is planned or checked: geometryError, the plan's and the check's error say why
// (noDesignMessage).
PilotResult computePilot(const Design* design, const PilotSettings& pilot, const SiteProfile& site,
                         const ObstacleList& obstacles, const FormatSettings& fs);
// The same for a program's state: its design (currentDesign), pilot data, site and obstacles.
PilotResult computePilot(const App& app);

// The plan and the check as CSV: UTF-8 with a byte-order mark, ';' between fields, CR LF line
// ends, numbers with the decimal separator of `fs`, a header with the units.
std::string planCsv(const PilotPlan& plan, const FormatSettings& fs);
std::string checkCsv(const PilotCheck& check, const FormatSettings& fs);

} // namespace kretos
