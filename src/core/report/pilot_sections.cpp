/*
 * Appends the pilot plan and pilot check pages to the report's objects. Both functions compute the
 * pilot result afresh from the app and write the title first, so a section that cannot be filled
 * still shows its heading with the reason. Otherwise an introduction and the table in page-sized
 * slices follow, and the check ends with the picture and the verdict.
 */
#include "report/pilot_sections.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/app.h"
#include "input/number_format.h"
#include "pilot/pilot_picture.h"
#include "report/profile_section.h"
#include "report/report_section.h"

namespace kretos {
namespace {

constexpr double kGap = 10;
constexpr int kPictureHeight = 360;
// Limits the verdict's list: 31 failures show 30 and a closing line that counts 1 more, while
// exactly 30 show no such line.
constexpr size_t kMostFailuresListed = 30;

// Counts a line for each newline plus the first: a text with two newlines gets 3 * 18 + 8 = 62.
double linesHeight(const std::string& text) {
    return 18.0 * static_cast<double>(1 + std::count(text.begin(), text.end(), '\n')) + 8;
}

} // namespace

void addPilotPlanSection(const App& app, std::vector<ReportObject>& objects, int firstNumber) {
    ReportSectionWriter at(objects, firstNumber);
    at.title("Plan pilota");
    const PilotResult r = computePilot(app);
    const FormatSettings& fs = app.fmt;
    const PilotPlan& plan = r.plan;
    if (!plan.error.empty()) {
        at.text("Planu nie wykonano: " + plan.error, 60);
        return;
    }
    std::string intro =
        "Długość żerdzi " + formatNumber(plan.rodLength, 2, fs) +
        " m; minimalny promień gięcia rury " + formatNumber(plan.mpg, 1, fs) +
        " m, czyli zmiana nachylenia na jednej żerdzi najwyżej " +
        (std::isfinite(plan.maxChangeDegrees) ? formatNumber(plan.maxChangeDegrees, 2, fs)
                                              : std::string("\u2013")) +
        "°.\nZagłębienie poniżej poziomu wejścia F; nachylenie ujemne w dół, od "
        "F w stronę A. Ostatni wiersz w punkcie wyjścia A.";
    // Added before the height is taken, so that linesHeight counts this line too: 62 instead of
    // 44.
    if (plan.tooSharpCount > 0)
        intro += "\nŻerdzi ze zmianą nachylenia ponad dopuszczalną: " +
                 std::to_string(plan.tooSharpCount) + " (na czerwono).";
    at.text(intro, linesHeight(intro));
    // Each pass draws rows b up to, but not including, b + kTableRowsPerPage. The last slice's end
    // may lie beyond the last row and is passed on as it is; without rows no table is added.
    for (size_t b = 0; b < plan.rows.size(); b += kTableRowsPerPage)
        at.drawing(pilotPlanTable(plan, fs, kSectionWidth, b, b + kTableRowsPerPage), kGap);
}

void addPilotCheckSection(const App& app, std::vector<ReportObject>& objects, int firstNumber) {
    ReportSectionWriter at(objects, firstNumber);
    at.title("Kontrola pilota");
    const PilotResult r = computePilot(app);
    const FormatSettings& fs = app.fmt;
    const PilotCheck& check = r.check;
    // Tested before check.error, so that a project without a survey gets this message whatever the
    // check reports.
    if (app.pilot.survey.empty()) {
        at.text("Brak pomiaru pilota.", 40);
        return;
    }
    if (!check.error.empty()) {
        at.text("Kontroli nie wykonano: " + check.error, 60);
        return;
    }
    const std::string intro =
        "Pomiar: " + std::to_string(check.rows.size()) +
        " punktów; droga otworu metodą minimalnej krzywizny. Dopuszczalna odchyłka " +
        formatNumber(check.tolerance, 2, fs) + " m; minimalny promień gięcia rury " +
        formatNumber(check.mpg, 1, fs) + " m (promień na trzech żerdziach).";
    at.text(intro, linesHeight(intro));
    for (size_t b = 0; b < check.rows.size(); b += kTableRowsPerPage)
        at.drawing(pilotCheckTable(check, fs, kSectionWidth, b, b + kTableRowsPerPage), kGap);
    at.drawing(pilotPicture(r, fs, kSectionWidth, kPictureHeight), kGap);
    std::string verdict = "Ocena: " + check.verdict;
    for (size_t i = 0; i < check.failures.size() && i < kMostFailuresListed; ++i)
        verdict += "\n- " + check.failures[i];
    if (check.failures.size() > kMostFailuresListed)
        verdict += "\n... i jeszcze " +
                   std::to_string(check.failures.size() - kMostFailuresListed) +
                   " (pełna lista w eksporcie CSV okna \"Pilot: plan i kontrola\").";
    for (const std::string& n : check.notes)
        verdict += "\nUwaga: " + n;
    // The height is measured only now, when the failures and notes have all been added to the
    // text.
    at.text(verdict, linesHeight(verdict)).fontPoints = 9;
}

} // namespace kretos
