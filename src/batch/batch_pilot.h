#pragma once
// kretos-batch's pilot hole: --pilot-plan [--rod-length L] prints the plan rod by rod,
// --pilot-survey PLIK.csv [--pilot-tolerance T] checks the hole as drilled.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kretos {
struct App;
struct FormatSettings;
struct PilotResult;
struct SurveyJoint;
} // namespace kretos

namespace kretos::batch {

struct PilotOptions {
    bool plan = false;
    std::optional<double> rodLength;
    std::string survey; // empty: no check asked for
    std::optional<double> tolerance;
    bool wanted() const { return plan || !survey.empty(); }
};

// Takes the option at args[i] (moving i past its value) when it is one of the four; false when
// it is none of them. A bad value leaves a Polish message in `error`.
bool pilotOption(const std::vector<std::string_view>& args, size_t& i, PilotOptions& o,
                 std::string& error);
// What is wrong with the options together (--rod-length without --pilot-plan or the report's
// plan section, ...); empty when nothing.
std::string pilotOptionsError(const PilotOptions& o, bool reportedPlan, bool reportedCheck);

// The survey of --pilot-survey read before anything is computed; a Polish message naming the
// file when it cannot be read or holds no usable survey, empty when it was (or none was given).
std::string readPilotSurveyOption(const PilotOptions& o, std::vector<SurveyJoint>& survey);

// Puts the rod length, the tolerance and the survey read from its file in place of the
// project's (app.pilot).
void applyPilotOptions(App& app, const PilotOptions& o, const std::vector<SurveyJoint>& survey);

// The plan and the check as text after the fields: a blank line, a heading, a header line and
// one TAB-separated line per row; the check ends with its verdict and each failure.
void printPilot(const PilotResult& r, const PilotOptions& o, const FormatSettings& fs,
                std::ostream& out);

} // namespace kretos::batch
