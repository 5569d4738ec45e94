#pragma once
// The crossing's site on the command line: --ground PLIK.csv, --entry-elevation Z and
// --required-cover OD:DO:H[,OD:DO:H...], and the cover check's lines after the fields.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "site/cover_check.h"
#include "site/site_data.h"

namespace kretos {
struct App;
struct FormatSettings;
} // namespace kretos

namespace kretos::batch {

struct SiteOptions {
    std::string groundCsv; // empty: the project's survey
    std::optional<double> entryElevation;
    std::optional<std::vector<CoverRequirement>> required;
    bool any() const { return !groundCsv.empty() || entryElevation || required; }
};

// The values of --entry-elevation and --required-cover (point decimals); a Polish message for
// a bad one, empty when it is good.
std::string parseEntryElevationOption(std::string_view value, SiteOptions& o);
std::string parseRequiredCoverOption(std::string_view value, SiteOptions& o);

// A survey's CSV file (--ground, --pilot-survey) read whole, as every input file is: a name in
// UTF-8 on every system, regular files only, at most kMaxSurveyFileBytes. `what` names the file
// in the message ("terenu", "pomiaru pilota"); empty when `bytes` holds the file.
std::string readSurveyCsv(const std::string& path, const std::string& what, std::string& bytes);

// The survey of --ground read before anything is computed; a Polish message naming the file
// when it cannot be read, empty when it was (or none was given).
std::string readGroundOption(const SiteOptions& o, std::vector<SurveyPoint>& survey);

// Replaces what the options give in the opened project's site data.
void applySiteOptions(App& app, const SiteOptions& o, const std::vector<SurveyPoint>* survey);

// The lines "teren.*<TAB>text" after the fields; nothing without site data.
void printSite(const CoverReport& r, const SiteProfile& site, const FormatSettings& fmt,
               std::ostream& out);

} // namespace kretos::batch
