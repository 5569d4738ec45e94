#include "pilot/pilot_block.h"

#include <charconv>
#include <cmath>

#include "app/app.h"
#include "pilot/pilot.h"

namespace kretos {
namespace {

std::string exact(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> read(std::string_view s) {
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

} // namespace

std::vector<std::string> pilotBlockLines(const PilotSettings& s) {
    std::vector<std::string> lines{exact(s.rodLength), exact(s.tolerance)};
    for (const SurveyJoint& j : s.survey)
        lines.push_back(exact(j.md) + ";" + exact(j.pitch) + ";" +
                        (std::isnan(j.depth) ? std::string() : exact(j.depth)));
    return lines;
}

std::optional<PilotSettings> pilotFromBlock(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return std::nullopt;
    PilotSettings s;
    const auto rod = read(lines[0]);
    const auto tol = read(lines[1]);
    if (!rod || !tol || !rodLengthError(*rod).empty() || !toleranceError(*tol).empty())
        return std::nullopt;
    s.rodLength = *rod;
    s.tolerance = *tol;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const size_t a = line.find(';');
        const size_t b = a == std::string_view::npos ? a : line.find(';', a + 1);
        if (b == std::string_view::npos) return std::nullopt;
        SurveyJoint j;
        const auto md = read(line.substr(0, a));
        const auto pitch = read(line.substr(a + 1, b - a - 1));
        if (!md || !pitch) return std::nullopt;
        j.md = *md;
        j.pitch = *pitch;
        if (b + 1 < line.size()) {
            const auto depth = read(line.substr(b + 1));
            if (!depth) return std::nullopt;
            j.depth = *depth;
        }
        s.survey.push_back(j);
    }
    if (!surveyError(s.survey).empty()) return std::nullopt;
    return s;
}

bool pilotBlockValid(const std::vector<std::string>& lines) {
    return pilotFromBlock(lines).has_value();
}

std::optional<std::vector<std::string>> pilotBlockStore(const App& app) {
    if (app.pilot.isDefault()) return std::nullopt;
    return pilotBlockLines(app.pilot);
}

void pilotBlockApply(App& app, const std::vector<std::string>* lines) {
    app.pilot = lines ? pilotFromBlock(*lines).value_or(PilotSettings{}) : PilotSettings{};
}

} // namespace kretos
