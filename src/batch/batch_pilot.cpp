/*
 * Carries the pilot options from the command line to the printed tables. Arguments are first
 * collected into PilotOptions one at a time, then checked together, since an option may depend on
 * one that comes later. The survey file is read next, and its joints go into the App along with
 * the rod length and tolerance. Printing comes last and needs a PilotResult already computed from
 * those settings. Errors travel as Polish messages, an empty string meaning success.
 */
#include "batch_pilot.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "app/app.h"
#include "batch_options.h"
#include "batch_site.h"
#include "input/number_format.h"
#include "pilot/pilot.h"
#include "pilot/survey_text.h"

namespace kretos::batch {
namespace {

// The whole text must be one finite number with a decimal point, whatever the regional settings:
// "3.5" gives 3.5, while "3,5" stops at the comma and is refused, as are "3.5m", "+3" and "inf".
std::optional<double> decimal(std::string_view text) {
    double v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Values that are not finite, such as an infinite radius, print as a dash so the columns stay in
// place.
std::string n(double v, int decimals, const FormatSettings& fs) {
    return std::isfinite(v) ? formatNumber(v, decimals, fs) : std::string("-");
}

} // namespace

// True means args[i] was a pilot option, even when its value was bad and `error` is set; false
// leaves the argument for others to recognise. The caller therefore has to look at `error` as well
// as the result.
bool pilotOption(const std::vector<std::string_view>& args, size_t& i, PilotOptions& o,
                 std::string& error) {
    if (args[i] == "--pilot-plan") {
        o.plan = true;
    } else if (auto r = optionValue("--rod-length", args, i, error)) {
        // The option was recognised but its value is missing; leaving here keeps the message
        // optionValue set, which the number check would replace.
        if (!error.empty()) return true;
        const auto v = decimal(*r);
        // The range test runs only on a parsed number, and o.rodLength stays unset on failure.
        if (!v || !rodLengthError(*v).empty())
            error = "Długość żerdzi (--rod-length) to liczba z kropką dziesiętną od 1 do 20 (m).";
        else
            o.rodLength = *v;
    } else if (auto s = optionValue("--pilot-survey", args, i, error)) {
        if (!error.empty()) return true;
        // "--pilot-survey=" has to be refused here, because an empty name means "no survey" to the
        // functions below.
        if (s->empty())
            error = "Brak nazwy pliku pomiaru pilota.";
        else
            o.survey = std::string(*s);
    } else if (auto t = optionValue("--pilot-tolerance", args, i, error)) {
        if (!error.empty()) return true;
        const auto v = decimal(*t);
        if (!v || !toleranceError(*v).empty())
            error = "Dopuszczalna odchyłka (--pilot-tolerance) to liczba z kropką dziesiętną, "
                    "większa od 0 i nie większa niż 10 (m).";
        else
            o.tolerance = *v;
    } else {
        return false;
    }
    return true;
}

// Call this once all arguments are parsed: --rod-length may stand before the --pilot-plan it
// needs. Either the printed table or the matching report section is enough to give the option an
// effect.
std::string pilotOptionsError(const PilotOptions& o, bool reportedPlan, bool reportedCheck) {
    if (o.rodLength && !o.plan && !reportedPlan)
        return "Opcja --rod-length działa tylko z --pilot-plan lub ze składową raportu "
               "plan_pilota.";
    if (o.tolerance && o.survey.empty() && !reportedCheck)
        return "Opcja --pilot-tolerance działa tylko z --pilot-survey lub ze składową raportu "
               "kontrola_pilota.";
    return {};
}

// `survey` is assigned only after the file was both read and parsed, so on an error, or without
// the option, it keeps what the caller had.
std::string readPilotSurveyOption(const PilotOptions& o, std::vector<SurveyJoint>& survey) {
    if (o.survey.empty()) return {};
    std::string bytes;
    if (std::string failed = readSurveyFileAt(o.survey, "pomiaru pilota", bytes); !failed.empty())
        return failed;
    const SurveyText text = readSurveyJointsFile(bytes);
    if (!text.error.empty()) return "Plik pomiaru pilota " + o.survey + ": " + text.error;
    survey = text.joints;
    return {};
}

// Options not given leave the App's own values in force. The survey is replaced as a whole, never
// merged, and only when a file was named.
void applyPilotOptions(App& app, const PilotOptions& o, const std::vector<SurveyJoint>& survey) {
    if (o.rodLength) app.pilot.rodLength = *o.rodLength;
    if (o.tolerance) app.pilot.tolerance = *o.tolerance;
    if (!o.survey.empty()) app.pilot.survey = survey;
}

void printPilot(const PilotResult& r, const PilotOptions& o, const FormatSettings& fs,
                std::ostream& out) {
    if (o.plan) {
        const PilotPlan& p = r.plan;
        out << "\nPlan pilota (długość żerdzi " << n(p.rodLength, 2, fs) << " m)\n";
        // A plan error takes the place of its table only; the check below is still printed.
        if (!p.error.empty()) {
            out << p.error << "\n";
        } else {
            out << "zerdz\tmd\tx\tglebokosc\trzedna\tnachylenie_proc\tnachylenie_stopnie\t"
                   "zmiana_stopnie\todcinek\n";
            // Elevations show a dash unless the plan has absolute ones. A bend that is too sharp
            // adds a tenth field to its row, beyond the nine headed columns, so readers of the
            // listing must accept rows of either length.
            for (const PlanRow& row : p.rows)
                out << row.rod << '\t' << n(row.md, 2, fs) << '\t' << n(row.x, 2, fs) << '\t'
                    << n(row.depth, 2, fs) << '\t'
                    << (p.absoluteElevations ? n(row.elevation, 2, fs) : "-") << '\t'
                    << n(row.pitchPercent, 2, fs) << '\t' << n(row.pitchDegrees, 2, fs) << '\t'
                    << n(row.changeDegrees, 2, fs) << '\t' << row.segment
                    << (row.tooSharp ? "\tzmiana ponad promień gięcia rury" : "") << '\n';
        }
    }
    if (!o.survey.empty()) {
        const PilotCheck& c = r.check;
        out << "\nKontrola pilota (dopuszczalna odchyłka " << n(c.tolerance, 2, fs) << " m)\n";
        if (!c.error.empty()) {
            out << c.error << "\n";
            // Without a valid check there are no rows or verdict to show, so the message ends the
            // output.
            return;
        }
        out << "punkt\tmd\tx\tglebokosc\todchylka\tpromien_1\tpromien_3\n";
        // Points are numbered from 0, by their place in the rows.
        for (size_t i = 0; i < c.rows.size(); ++i) {
            const CheckRow& row = c.rows[i];
            out << i << '\t' << n(row.md, 2, fs) << '\t' << n(row.x, 2, fs) << '\t'
                << n(row.depth, 2, fs) << '\t' << n(row.deviation, 2, fs) << '\t'
                << n(row.radius1, 1, fs) << '\t' << n(row.radius3, 1, fs) << '\n';
        }
        out << "Ocena\t" << c.verdict << '\n';
        for (const std::string& f : c.failures)
            out << "Błąd\t" << f << '\n';
        for (const std::string& note : c.notes)
            out << "Uwaga\t" << note << '\n';
    }
}

} // namespace kretos::batch
