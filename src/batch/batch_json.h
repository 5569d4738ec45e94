#pragma once
// kretos-batch --format json: everything a run prints, as one JSON object for scripts and
// spreadsheets (the schema is in the --help text and the README).
#include <optional>
#include <string>
#include <vector>

namespace kretos {
struct App;
struct ReportVariables;
struct SensitivityResult;
struct Comparison;
struct CoverReport;
struct PilotResult;
} // namespace kretos

namespace kretos::batch {

// What a report step made, for the JSON object.
struct ReportMade {
    std::string pdf;    // empty when none was written
    std::string pngDir; // empty when no pages were written
    int pages = 0;
    std::vector<std::pair<std::string, std::string>> variables; // name and text, in order
};

struct RunSummary {
    int code = 0;
    std::optional<std::string> reason; // the message the exit code follows from
    std::vector<std::string> messages; // every message, as written to standard error
    const App* app = nullptr;          // the window's fields; none when nothing was computed
    std::optional<ReportMade> report;
    const SensitivityResult* sensitivity = nullptr; // --sensitivity's table, when asked for
    const Comparison* comparison = nullptr;         // --compare's table, when asked for
    const CoverReport* cover = nullptr; // the site's cover check (shown with site data only)
    // --pilot-plan and --pilot-survey: the plan and the check, each when asked for.
    const PilotResult* pilot = nullptr;
    bool pilotPlan = false, pilotCheck = false;
};

// The report's variables with the texts their expressions stand for, the heading left out.
std::vector<std::pair<std::string, std::string>> variableTexts(const ReportVariables& vars);

// The object as UTF-8 JSON text, indented, with a final newline.
std::string runJson(const RunSummary& run);

} // namespace kretos::batch
