/*
 * Converts the pilot settings to and from lines of text: the rod length, the tolerance, then one
 * line per survey joint. pilotFromBlock does the reading and checking, with the range checks of
 * pilot.cpp; the validity test, the fault report and pilotBlockApply build on it. pilotBlockStore
 * and pilotBlockApply link the block to the program's state.
 */
#include "pilot/pilot_block.h"

#include <charconv>
#include <cmath>

#include "app/app.h"
#include "pilot/pilot.h"

namespace kretos {
namespace {

// to_chars writes the shortest text that reads back as the same double, with a dot in every
// locale; 64 characters are more than it needs.
std::string exact(double v) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

std::optional<double> read(std::string_view s) {
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be a number: "9.6 m" and "9,6" are refused. "inf" and "nan" do parse, so
    // callers have to test for them.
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

std::optional<PilotSettings> pilotFromBlock(const std::vector<std::string>& lines,
                                            BlockFault* why) {
    const auto fail = [why](std::size_t line, std::string what) -> std::optional<PilotSettings> {
        if (why) *why = {line, std::move(what)};
        return std::nullopt;
    };
    const std::string noNumber = "oczekiwano liczby z kropką dziesiętną";
    if (lines.size() < 2) return fail(0, "za mało wierszy w bloku (potrzebne co najmniej 2)");
    PilotSettings s;
    const auto rod = read(lines[0]);
    const auto tol = read(lines[1]);
    if (!rod) return fail(0, noNumber);
    if (const std::string error = rodLengthError(*rod); !error.empty())
        return fail(0, blockPhrase(error));
    if (!tol) return fail(1, noNumber);
    if (const std::string error = toleranceError(*tol); !error.empty())
        return fail(1, blockPhrase(error));
    s.rodLength = *rod;
    s.tolerance = *tol;
    for (size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        // In "9.6;-20;1.9" a is 3 and b is 7, which cuts out "9.6", "-20" and "1.9". If either
        // semicolon is missing, b ends as npos.
        const size_t a = line.find(';');
        const size_t b = a == std::string_view::npos ? a : line.find(';', a + 1);
        if (b == std::string_view::npos)
            return fail(i, "oczekiwano pomiaru \"długość;nachylenie;głębokość\"");
        SurveyJoint j;
        const auto md = read(line.substr(0, a));
        const auto pitch = read(line.substr(a + 1, b - a - 1));
        if (!md || !pitch) return fail(i, noNumber);
        if (!std::isfinite(*md) || !std::isfinite(*pitch))
            return fail(i, "wartość nie jest liczbą skończoną");
        j.md = *md;
        j.pitch = *pitch;
        // Nothing after the second semicolon leaves the depth at NaN, meaning none given.
        if (b + 1 < line.size()) {
            const auto depth = read(line.substr(b + 1));
            if (!depth || !std::isfinite(*depth)) return fail(i, noNumber);
            j.depth = *depth;
        }
        s.survey.push_back(j);
    }
    if (const std::string error = surveyError(s.survey); !error.empty())
        return fail(2, "pomiar pilota: " + blockPhrase(error));
    return s;
}

bool pilotBlockValid(const std::vector<std::string>& lines) {
    return pilotFromBlock(lines).has_value();
}

std::optional<BlockFault> pilotBlockFault(const std::vector<std::string>& lines) {
    BlockFault why;
    if (pilotFromBlock(lines, &why)) return std::nullopt;
    return why;
}

std::optional<std::vector<std::string>> pilotBlockStore(const App& app) {
    if (app.pilot.isDefault()) return std::nullopt;
    return pilotBlockLines(app.pilot);
}

void pilotBlockApply(App& app, const std::vector<std::string>* lines) {
    // A missing block stands for the defaults, just as pilotBlockStore writes none for them; a
    // block that cannot be used gives them too.
    app.pilot = lines ? pilotFromBlock(*lines).value_or(PilotSettings{}) : PilotSettings{};
}

} // namespace kretos
