#pragma once
// Design variants of one crossing side by side. A variant is a named, complete set of inputs
// (what a project file stores); each is computed by the user's own steps on a fresh copy of the
// state, so its column holds exactly what the window shows for that project.
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_records.h"
#include "variants/variant_list.h"

namespace kretos {
struct App;
struct FormatSettings;
struct Globals;

// The report's check box "Porównanie wariantów" needs two variants at least.
inline constexpr const char* kComparisonBoxDisabledHint =
    "Porównanie wymaga co najmniej dwóch wariantów: dodaj je w oknie \"Porównanie wariantów\" "
    "(menu \"Analizy\").";
inline constexpr const char* kComparisonBoxHint =
    "Dodaje stronę \"Porównanie wariantów\" z tabelą i osiami przewiertów wariantów.";

// Enables the report's check box while the list holds two variants or more; otherwise it is
// disabled, unticked, and its tool tip says why.
void updateComparisonBox(App& app);

// The window's state as a variant: every input a project stores. A cover the stress page
// proposed (the user never typed one) is left out, so the variant's own profile proposes it.
Variant variantFromWindow(const App& app, std::string name);

// The variant of a project file, named after the file (without folder and extension); nullopt,
// with a Polish message naming the file in *error, when it cannot be read.
std::optional<Variant> variantFromFile(const std::string& path, std::string* error);

// "Przywróć do okna": as "Otwórz projekt", first the question about unsaved changes (Cancel ends
// it here, nothing changed), then the variant's inputs into the window exactly as opening puts
// a file's, results emptied; a variant without its own cover gets the proposed one again. The
// project is then the variant's file, or, for a variant from the window, no file with every
// input unsaved. True when the variant was brought back. programDir as for Menu_Otworz.
bool restoreVariant(App& app, const Variant& variant, std::string_view programDir = {});

// The verdicts of a computed state, read in one place.
struct Verdicts {
    bool trajectoryPasses = false; // "Trajektoria prawidłowa!", the pull force included
    bool stressesPass = false;     // the stress page's success text
    bool impossible = false;       // an input no pipe can have: no verdict at all
};
Verdicts verdictsOf(const Globals& computed);

// One variant computed: the design of its state. Values are NaN when the computation stopped.
struct VariantOutcome {
    static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
    std::optional<std::string> stopped; // the error box's text when the computation stopped
    Verdicts verdicts;
    // Geometry, m. bore = arc CB + DC + arc ED along the axis; pipe = bore + the straights BA
    // and FE along the axis (A to F).
    double L = kNone, L1 = kNone, L2 = kNone, L3 = kNone, L4 = kNone, L5 = kNone;
    double pgwe = kNone, pgwy = kNone, mpg = kNone, bore = kNone, pipe = kNone;
    double Tf = kNone, DSC = kNone, utilisation = kNone; // kN, kN, Tf / DSC (share, not %)
    // Largest of the two combined criteria at B, C, D, E.
    double combined[4] = {kNone, kNone, kNone, kNone};
    // Operating stress / its limit: load hoop, shears.
    double hoopLoad = kNone, shearLoad = kNone, shearPress = kNone;
    double cover = kNone;         // m, the cover the stress page used
    double smallestCover = kNone; // m, over the site's ground; NaN without site data
    std::string trajectoryStatus, stressStatus;
    // The bore's design axis (true shape) from F outwards: horizontal distance from F and depth
    // below F's level, m.
    std::vector<std::pair<double, double>> axis;
};

VariantOutcome computeVariant(const Variant& variant, const FormatSettings& fmt);

// One row of the comparison table.
struct ComparisonRow {
    enum class Better { None, Lowest, Highest };
    std::string group; // the heading the row stands under
    std::string key;   // stable name for scripts: "Tf", "L2", "input:LE_Dz" ...
    std::string name;  // caption
    std::string unit;  // "kN", "m", "-" or empty
    bool numeric = false;
    int decimals = 0;
    Better better = Better::None;
    std::vector<double> numbers;    // numeric rows: per variant, NaN where there is none
    std::vector<std::string> texts; // per variant, as shown (numbers with the window's pattern)
    bool differs = false;           // not every variant shows the same
    int best = -1;                  // the most favourable variant, -1 for none or a tie of all
};

struct Comparison {
    std::vector<Variant> variants;
    std::vector<VariantOutcome> outcomes;
    std::vector<ComparisonRow> rows;
};

// Every variant computed (a stopped one does not touch the others) and the table built.
Comparison compareVariants(const std::vector<Variant>& variants, const FormatSettings& fmt);

// The rule of a row's mark, for its tool tip: "Najkorzystniejsza: najmniejsza wartość ...".
std::string betterRule(const ComparisonRow& row);

// The row's headings in order.
const std::vector<std::string>& comparisonGroups();

// The table as CSV, as the sensitivity analysis writes its own: a header (group, quantity,
// unit, one column per variant, the most favourable variant, whether the row differs), then
// one line per row; numbers with the separators of `fs`, texts as shown.
std::string comparisonCsv(const Comparison& comparison, const FormatSettings& fs);

} // namespace kretos
