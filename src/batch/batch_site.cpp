/*
 * Reads the site options, puts them into the project's site data and prints the cover check.
 * Parsing and reading the survey file come before the computation, so bad input stops a run early.
 * applySiteOptions must run before the cover is computed, since the check and printSite both work
 * on app.site. Survey points outside the trajectory can be told only later, once L is known.
 * Functions that return a message use an empty string for success or nothing to say.
 */
#include "batch_site.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/app.h"
#include "input/number_format.h"
#include "platform/platform.h"
#include "site/site_block.h"
#include "site/survey_text.h"

namespace kretos::batch {
namespace {

std::string stretchText(double from, double to, const FormatSettings& fmt) {
    return formatNumber(from, 2, fmt) + "–" + formatNumber(to, 2, fmt);
}

} // namespace

std::string parseEntryElevationOption(std::string_view value, SiteOptions& o) {
    // Stored before the range check, so a value out of range is still in `o` when the message
    // comes back; the caller has to go by the message.
    o.entryElevation = readPointNumber(value);
    if (!o.entryElevation)
        return "Rzędna terenu w punkcie F (--entry-elevation) musi być liczbą z kropką "
               "dziesiętną, np. 101.25.";
    return elevationRangeError(*o.entryElevation, "Rzędna terenu w punkcie F (--entry-elevation)");
}

// Takes one item at a time off the front of `value`. In "62:148:3.0" the colons are at 2 and 6,
// which gives 62, 148 and 3.0.
std::string parseRequiredCoverOption(std::string_view value, SiteOptions& o) {
    const std::string bad = "Wymagane przykrycie (--required-cover) to lista OD:DO:H "
                            "rozdzielona przecinkami (metry od F, liczby z kropką "
                            "dziesiętną, OD < DO, H > 0), np. 62:148:3.0,170:185:1.5.";
    std::vector<CoverRequirement> list;
    // The second condition lets an empty value in once, where the missing colons refuse it;
    // otherwise it would pass as an empty list.
    while (!value.empty() || list.empty()) {
        const std::string_view item = value.substr(0, value.find(','));
        const std::size_t c1 = item.find(':');
        const std::size_t c2 = c1 == std::string_view::npos ? c1 : item.find(':', c1 + 1);
        if (c2 == std::string_view::npos) return bad;
        const auto from = readPointNumber(item.substr(0, c1));
        const auto to = readPointNumber(item.substr(c1 + 1, c2 - c1 - 1));
        const auto h = readPointNumber(item.substr(c2 + 1));
        // The comparisons are written negated so that a NaN would be refused too.
        if (!from || !to || !h || !(*from < *to) || !(*h > 0)) return bad;
        // The description stays empty, and printSite then leaves that part out.
        list.push_back({*from, *to, *h, ""});
        // Checked after the item is added, so exactly kMaxCoverRequirements items still pass.
        if (list.size() > kMaxCoverRequirements)
            return "Wymagane przykrycie (--required-cover): najwyżej " +
                   std::to_string(kMaxCoverRequirements) + " odcinków.";
        if (std::string e = requirementError(list.back(), "Wymagane przykrycie (--required-cover), "
                                                          "odcinek " +
                                                              std::to_string(list.size()));
            !e.empty())
            return e;
        // An item as long as the rest is the last one. A shorter one is followed by a comma, so
        // removing one character more stays within the text.
        if (item.size() == value.size()) break;
        value.remove_prefix(item.size() + 1);
        // Without this the loop would end here with a filled list and accept the value.
        if (value.empty()) return bad; // a trailing comma
    }
    // Reached only when all items are good; an error leaves the earlier requirements in place.
    o.required = std::move(list);
    return {};
}

std::string readGroundOption(const SiteOptions& o, std::vector<SurveyPoint>& survey) {
    if (o.groundCsv.empty()) return {};
    std::string bytes;
    if (std::string failed = readSurveyFileAt(o.groundCsv, "terenu", bytes); !failed.empty())
        return failed;
    const SurveyRead read = readSurveyFile(bytes);
    if (!read.ok()) return "Plik terenu " + o.groundCsv + ": " + read.error;
    // The survey is read before L is computed, so points beyond the trajectory are left to
    // outsideSurveyMessage.
    const SurveyCheck check = checkSurvey(read.points, INFINITY);
    if (!check.error.empty()) return "Plik terenu " + o.groundCsv + ": " + check.error;
    // Set only after both checks, so a refused file leaves the caller's survey untouched.
    survey = read.points;
    return {};
}

std::string outsideSurveyMessage(const SiteProfile& site, double L, const FormatSettings& fmt) {
    std::vector<double> outside;
    // Points exactly at 0 or L count as inside; a NaN station would count as outside.
    for (const SurveyPoint& p : site.survey)
        if (!(p.x >= 0 && p.x <= L)) outside.push_back(p.x);
    if (outside.empty()) return {};
    std::string stations;
    // At most ten stations are listed, while the count covers them all: for 13 points it names ten
    // and adds " i 3 innych".
    for (std::size_t k = 0; k < outside.size() && k < 10; ++k)
        stations += (k ? "; " : "") + formatNumber(outside[k], 2, fmt);
    if (outside.size() > 10) stations += " i " + std::to_string(outside.size() - 10) + " innych";
    return "Punkty pomiaru terenu poza odcinkiem 0–" + formatNumber(L, 2, fmt) + " m (" +
           std::to_string(outside.size()) + ", w " + stations + " m) nie wchodzą do linii terenu.";
}

void applySiteOptions(App& app, const SiteOptions& o, const std::vector<SurveyPoint>* survey) {
    // The path is tested as well as the pointer: the caller passes its vector even when no file
    // was given, and an empty one would wipe the project's survey.
    if (survey && !o.groundCsv.empty()) app.site.survey = *survey;
    if (o.entryElevation) app.site.entryElevation = o.entryElevation;
    // Replaces the project's whole list; nothing is merged.
    if (o.required) app.site.required = *o.required;
}

void printSite(const CoverReport& r, const SiteProfile& site, const FormatSettings& fmt,
               std::ostream& out) {
    if (site.empty()) return;
    auto line = [&](const std::string& name, const std::string& text) {
        out << "teren." << name << "\t" << text << "\n";
    };
    line("rzedna_F", formatNumber(r.elevationF, 2, fmt));
    line("rzedna_A", formatNumber(r.elevationA, 2, fmt));
    line("punkty", std::to_string(r.valid ? r.ground.size() : 0));
    line("zwierciadlo_wody", site.waterLevel ? formatNumber(*site.waterLevel, 2, fmt) : "brak");
    // The elevations and the water level are still printed for an invalid report, with 0 points;
    // the lines that depend on the trajectory are replaced by one note.
    if (!r.valid) {
        line("ocena", "brak oceny: trajektoria nie ma skończonego kształtu");
        return;
    }
    for (std::size_t i = 0; i < r.requirements.size(); ++i) {
        const RequirementCheck& c = r.requirements[i];
        std::string text = stretchText(c.requirement.from, c.requirement.to, fmt) +
                           " m; wymagane " + formatNumber(c.requirement.cover, 3, fmt) + " m; ";
        // No smallest cover means the stretch has no point on the route; the line says so and
        // still carries the verdict.
        if (c.smallest)
            text += "najmniejsze " + formatNumber(c.smallest->cover, 3, fmt) + " m w " +
                    formatNumber(c.smallest->x, 2, fmt) + " m; ";
        else
            text += "poza trasą; ";
        text += c.met ? "spełnia" : "NIE SPEŁNIA";
        if (!c.requirement.description.empty()) text += "; " + c.requirement.description;
        // Numbered from 1, in the order of the requirements.
        line("wymaganie." + std::to_string(i + 1), text);
    }
    line("min_przykrycie_pomiar", r.surveyMinimum
                                      ? formatNumber(r.surveyMinimum->cover, 3, fmt) + " m w " +
                                            formatNumber(r.surveyMinimum->x, 2, fmt) + " m"
                                      : "brak");
    // Stretches are joined with "; " on one line, so the name appears once however many there are.
    std::string above;
    for (const auto& [from, to] : r.aboveGround)
        above += (above.empty() ? "" : "; ") + stretchText(from, to, fmt) + " m";
    line("odcinki_ponad_terenem", above.empty() ? "brak" : above);
}

} // namespace kretos::batch
