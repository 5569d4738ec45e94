#include "report/pilot_sections.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/app.h"
#include "input/number_format.h"
#include "pilot/pilot_picture.h"
#include "report/profile_section.h"

namespace kretos {
namespace {

constexpr double kGap = 10;
constexpr int kPictureHeight = 360;
constexpr size_t kMostFailuresListed = 30;

// Where a section goes: below every object placed, numbered after every name used.
struct Cursor {
    std::vector<ReportObject>& objects;
    double y = 0;
    int number = 1;

    explicit Cursor(std::vector<ReportObject>& o) : objects(o), y(belowAll(o)) {
        for (const ReportObject& obj : objects) {
            size_t digits = obj.name.size();
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(obj.name[digits - 1])))
                --digits;
            if (digits < obj.name.size())
                number = std::max(number, std::stoi(obj.name.substr(digits)) + 1);
        }
    }
    ReportObject& text(double height, std::string body, bool title) {
        ReportObject& o = appendTextObject(objects, std::move(body), title, height, number, y);
        o.startsPage = title;
        return o;
    }
    void drawing(Canvas d) { appendDrawingObject(objects, std::move(d), number, y, kGap); }
};

double linesHeight(const std::string& text) {
    return 18.0 * static_cast<double>(1 + std::count(text.begin(), text.end(), '\n')) + 8;
}

} // namespace

void addPilotPlanSection(const App& app, std::vector<ReportObject>& objects) {
    Cursor at(objects);
    at.text(40, "Plan pilota", true);
    const PilotResult r = computePilot(app);
    const FormatSettings& fs = app.fmt;
    const PilotPlan& plan = r.plan;
    if (!plan.error.empty()) {
        at.text(60, "Planu nie wykonano: " + plan.error, false);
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
    if (plan.tooSharpCount > 0)
        intro += "\nŻerdzi ze zmianą nachylenia ponad dopuszczalną: " +
                 std::to_string(plan.tooSharpCount) + " (na czerwono).";
    at.text(linesHeight(intro), intro, false);
    for (size_t b = 0; b < plan.rows.size(); b += kTableRowsPerPage)
        at.drawing(pilotPlanTable(plan, fs, kSectionWidth, b, b + kTableRowsPerPage));
}

void addPilotCheckSection(const App& app, std::vector<ReportObject>& objects) {
    Cursor at(objects);
    at.text(40, "Kontrola pilota", true);
    const PilotResult r = computePilot(app);
    const FormatSettings& fs = app.fmt;
    const PilotCheck& check = r.check;
    if (app.pilot.survey.empty()) {
        at.text(40, "Brak pomiaru pilota.", false);
        return;
    }
    if (!check.error.empty()) {
        at.text(60, "Kontroli nie wykonano: " + check.error, false);
        return;
    }
    const std::string intro =
        "Pomiar: " + std::to_string(check.rows.size()) +
        " punktów; droga otworu metodą minimalnej krzywizny. Dopuszczalna odchyłka " +
        formatNumber(check.tolerance, 2, fs) + " m; minimalny promień gięcia rury " +
        formatNumber(check.mpg, 1, fs) + " m (promień na trzech żerdziach).";
    at.text(linesHeight(intro), intro, false);
    for (size_t b = 0; b < check.rows.size(); b += kTableRowsPerPage)
        at.drawing(pilotCheckTable(check, fs, kSectionWidth, b, b + kTableRowsPerPage));
    at.drawing(pilotPicture(r, fs, kSectionWidth, kPictureHeight));
    std::string verdict = "Ocena: " + check.verdict;
    for (size_t i = 0; i < check.failures.size() && i < kMostFailuresListed; ++i)
        verdict += "\n- " + check.failures[i];
    if (check.failures.size() > kMostFailuresListed)
        verdict += "\n... i jeszcze " +
                   std::to_string(check.failures.size() - kMostFailuresListed) +
                   " (pełna lista w eksporcie CSV okna \"Pilot: plan i kontrola\").";
    for (const std::string& n : check.notes)
        verdict += "\nUwaga: " + n;
    at.text(linesHeight(verdict), verdict, false).fontPoints = 9;
}

} // namespace kretos
