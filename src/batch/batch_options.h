#pragma once
// The command line of kretos-batch.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "batch_pilot.h"
#include "batch_site.h"
#include "sensitivity/sensitivity.h"

namespace kretos::batch {

// Exit codes.
enum ExitCode : int {
    ExitDone = 0,
    ExitUsage = 1,       // bad command line
    ExitUnreadable = 2,  // the project file cannot be opened or read
    ExitComputation = 3, // a computation stopped with an error
    ExitWriteFailed = 4, // a file (picture, report, CSV) or standard output cannot be written
};

// Why a run does not end with ExitDone: its exit code and the message the code follows from.
struct Failure {
    int code = ExitDone;
    std::string reason;
};

inline constexpr int kDefaultPictureWidth = 814;
inline constexpr int kMinPictureWidth = 100;
inline constexpr int kMaxPictureWidth = 10000;

// What standard output carries: the listing NAME TAB TEXT, or one JSON object.
enum class OutputFormat { Text, Json };

struct Options {
    bool help = false;
    OutputFormat format = OutputFormat::Text;
    std::optional<char> decimal; // ',' or '.'; none: the user's regional settings
    int pictureWidth = kDefaultPictureWidth;
    std::string profilePng;             // empty: no picture
    std::string dxf;                    // empty: no DXF drawing
    std::optional<int> dxfExaggeration; // --dxf-exaggeration: 1, 2, 5 or 10 (default 1)
    std::string project;                // empty: the initial texts

    // The report (--report, --report-png); nothing set leaves the panel's start states.
    std::string reportPdf;    // empty: no PDF
    std::string reportPngDir; // empty: no pages as PNG
    // The panel's sections ticked, by their words (report/report_sections.h); none set leaves
    // the check boxes as they start.
    std::optional<std::vector<std::string_view>> reportSections;
    std::optional<int> reportPicture; // 0 "Teren płaski", 1 "Nasyp", 2 "Przeszkoda wodna"
    // --sensitivity: the table printed after the fields and the report's ranges.
    std::optional<SensitivitySettings> sensitivity;
    // --compare: the projects compared, two or more; the first is also the run's project.
    std::vector<std::string> compare;
    // --ground, --entry-elevation, --required-cover: the site data replacing the project's.
    SiteOptions site;
    std::string sensitivityCsv; // --sensitivity-csv: the table as the window exports it
    // --pilot-plan, --rod-length, --pilot-survey, --pilot-tolerance.
    PilotOptions pilot;
    bool wantsReport() const { return !reportPdf.empty() || !reportPngDir.empty(); }
    // Whether --report-sections names the section of that word.
    bool reportsSection(std::string_view word) const;
};

struct ParsedCommandLine {
    Options options;
    std::string error; // a Polish message for a bad command line; empty when it is good
};

// The value of the option "--name=value" or "--name value" at args[i] (moving i past it);
// nullopt when args[i] is not that option, a message in `error` when its value is missing.
std::optional<std::string_view> optionValue(std::string_view name,
                                            const std::vector<std::string_view>& args, size_t& i,
                                            std::string& error);

ParsedCommandLine parseCommandLine(const std::vector<std::string_view>& args);

// True when the arguments ask for --format json anywhere, so that even a command line that
// cannot be parsed is answered in JSON.
bool asksForJson(const std::vector<std::string_view>& args);

// The Polish help shown by --help.
std::string helpText();

} // namespace kretos::batch
