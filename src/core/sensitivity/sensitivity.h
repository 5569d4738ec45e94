#pragma once
// How the pull-back force and the verdicts move with the uncertain site parameters: the
// pipe-soil friction, the drilling fluid's unit drag and its unit weight. Two of them span a
// table; the cell at the window's own values is the program's design (design/design.h), every
// other cell is computed by the trajectory and stress handlers themselves on a copy of the
// window's state with the cell's values typed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/results.h"
#include "app/window_state.h"

namespace kretos {
struct App;
struct FormatSettings;

enum class SensitivityParameter { Friction = 0, FluidDrag = 1, FluidWeight = 2 };

struct SensitivityRange {
    SensitivityParameter parameter = SensitivityParameter::Friction;
    double from = 0, to = 0, step = 0;
};

// Everything about a parameter, in one table.
struct SensitivityParameterInfo {
    SensitivityParameter parameter;
    Control WindowState::*input; // the window's input field
    const char* field;           // its name
    const char* batchName;       // the name kretos-batch --sensitivity takes
    const char* caption;         // with its unit, for headings
    const char* symbol;          // short name with its unit, for table corners and axes
    double from, to, step;       // the range it starts with when the user picks it
};

// The three parameters in the order above.
const std::vector<SensitivityParameterInfo>& sensitivityParameters();
const SensitivityParameterInfo& parameterInfo(SensitivityParameter p);
std::optional<SensitivityParameter> parameterByBatchName(std::string_view name);

// Most values a range may take.
inline constexpr int kMaxRangeValues = 25;

// The values from, from + step, ... up to `to` (inclusive, within a rounding error), each
// rounded to 9 decimals so that 0,1 + 2 x 0,1 is 0,3. Empty, with a Polish message in *error,
// for a range whose ends or step are no finite numbers, from > to, a step that is not
// positive or more than kMaxRangeValues values.
std::vector<double> rangeValues(const SensitivityRange& range, std::string* error);

// The range a parameter starts with when the user picks it.
SensitivityRange defaultRange(SensitivityParameter p);

// What the user chose; lasts while the program runs, never stored in a project.
struct SensitivitySettings {
    SensitivityRange rows = defaultRange(SensitivityParameter::Friction);
    SensitivityRange columns = defaultRange(SensitivityParameter::FluidWeight);
    bool otherBallast = false; // a second table for the other CB_balast choice
};

struct SensitivityCell {
    enum Mark {
        Pass,      // every check passes, each well within its limit
        NearLimit, // passes, but Tf/DSC or a combined criterion is above 90 % of its limit
        Fail,      // the trajectory or the stress page gives a failing verdict
        NoVerdict, // an input no pipe or crossing can have: no verdict at all
        Stopped,   // the computation stopped (an unreadable value, an overflow)
    };
    Mark mark = Stopped;
    std::string stopMessage;      // Stopped: the error box's message
    double Tf = 0;                // pull-back force at F, kN
    double DSC = 0;               // allowable pull force, kN
    double utilisation = 0;       // Tf / DSC, %
    double combined = 0;          // largest of the two combined criteria at B to E (limit 1)
    std::string trajectoryStatus; // LE_Traj_Status as the trajectory page would show it
    std::string stressStatus;     // LE_Naprez_Status as the stress page would show it
    bool forcePasses = false;     // the trajectory's verdict passes (Tf within DSC included)
    bool stressesPass = false;    // the stress page's verdict passes
    TrajectoryResult trajectory;  // the trajectory's result on the cell's values
    StressResult stress;          // the stress page's result on the cell's values

    // The geometry and the pull force were computed: Tf, DSC and Tf/DSC hold.
    bool forceKnown() const { return trajectory.progress == Progress::Done; }
    // The stress page's "OBLICZ" ran to its end: its verdict and the combined criterion hold.
    bool stressKnown() const { return stress.progress == Progress::Done; }
};

// Above this share of a limit a passing cell is marked as close to it ("within 10 %").
inline constexpr double kNearLimitShare = 0.9;

// The marking of a cell from what its computation left: Stopped unless both computations ran to
// their end; NoVerdict for an input no pipe or crossing can have; Fail when either verdict
// fails; NoVerdict for a share that is no finite number; NearLimit when Tf/DSC (`utilisation`, %)
// or the largest combined criterion is above kNearLimitShare of its limit; Pass otherwise.
SensitivityCell::Mark markCell(const TrajectoryResult& trajectory, const StressResult& stress,
                               bool impossibleInput, double utilisation);

struct SensitivityTable {
    int ballast = 0;                    // CB_balast item: 0 "nie", 1 "tak"
    std::vector<SensitivityCell> cells; // row by row
    const SensitivityCell& at(size_t row, size_t column, size_t columns) const {
        return cells[row * columns + column];
    }
};

struct SensitivityResult {
    SensitivitySettings settings;
    std::string error; // a bad range: nothing computed
    std::vector<double> rowValues, columnValues;
    // The window's own values of the two parameters (NaN when unreadable) and the indexes of
    // the cell they fall on, -1 when they fall between the values.
    double currentRow = 0, currentColumn = 0;
    int currentRowIndex = -1, currentColumnIndex = -1;
    SensitivityCell design;               // the program's design (window's values, ballast)
    std::vector<SensitivityTable> tables; // the window's ballast first, then the other one

    // Whether table `index` is the one of the window's own ballast (the design point's).
    bool isOwnBallast(size_t index) const { return index == 0 && index < tables.size(); }
};

// CB_balast's choice as a table's ballast: 1 "tak", 0 "nie".
int ballastOf(const WindowState& w);

// Computes the tables on a copy of `app`: the trajectory input stage once, then for every cell
// but the design point the two parameters' texts set, the geometry, the pull force and the
// stress page's "OBLICZ". The design point is app's design (currentDesign). `app` itself is not
// changed.
SensitivityResult computeSensitivity(const App& app, const SensitivitySettings& settings);

// Text of a parameter value in tables and files: at least two decimals, more when the value
// needs them (at most six).
std::string formatParameterValue(double value, const FormatSettings& fs);

// "tak" / "nie" / "brak oceny" / "przerwane": the cell's stress verdict as one word.
std::string stressVerdictWord(const SensitivityCell& cell);

// The result as CSV: UTF-8 with a byte-order mark, ';' between fields, CR LF line ends,
// numbers with the decimal separator of `fs`, one line per cell (table by table, row by row)
// under a header with the units.
std::string sensitivityCsv(const SensitivityResult& result, const FormatSettings& fs);

} // namespace kretos
