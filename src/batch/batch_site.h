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

// The survey of --ground read before anything is computed; a Polish message naming the file
// when it cannot be read, empty when it was (or none was given).
std::string readGroundOption(const SiteOptions& o, std::vector<SurveyPoint>& survey);

// The survey points the ground line leaves out, those outside 0..L (m): their count and
// stations, as the site window says it; empty when there are none.
std::string outsideSurveyMessage(const SiteProfile& site, double L, const FormatSettings& fmt);

// Replaces what the options give in the opened project's site data.
void applySiteOptions(App& app, const SiteOptions& o, const std::vector<SurveyPoint>* survey);

// The lines "teren.*<TAB>text" after the fields; nothing without site data.
void printSite(const CoverReport& r, const SiteProfile& site, const FormatSettings& fmt,
               std::ostream& out);

} // namespace kretos::batch
