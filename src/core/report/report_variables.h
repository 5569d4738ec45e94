#pragma once
// The report's named variables and the seven conclusions. A value is an expression the report
// engine evaluates back to a text: the text in single quotes, inner quotes doubled.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kretos {
struct App;

struct ReportVariable {
    std::string name;
    // The quoted expression; nullopt for a category heading (a name with a leading blank).
    std::optional<std::string> value;
};

// The ordered variable list of a report: the template's own entries first, then what the
// program sets. Setting a name already present replaces its value in place.
struct ReportVariables {
    std::vector<ReportVariable> entries;

    void set(std::string_view name, std::optional<std::string> value) {
        for (ReportVariable& v : entries)
            if (v.name == name) {
                v.value = std::move(value);
                return;
            }
        entries.push_back({std::string(name), std::move(value)});
    }
    const ReportVariable* find(std::string_view name) const {
        for (const ReportVariable& v : entries)
            if (v.name == name) return &v;
        return nullptr;
    }
};

// 'text' with every inner single quote doubled.
std::string quoteReportText(std::string_view text);
// The text a quoted expression stands for (the inverse of quoteReportText). An expression
// that is not a single quoted string evaluates to itself, unchanged.
std::string evaluateReportExpression(std::string_view expression);

// Fills the variables from the window state and the program-wide values: the heading
// " Zmienne", every variable in its fixed order, then the conclusions. A parsed text that is not
// a number raises the conversion error; what was set before stays set.
void ZmienneRaport(App& app, ReportVariables& vars);

} // namespace kretos
