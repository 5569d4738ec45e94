/*
 * Reads the two ranges of --sensitivity into settings and prints the computed tables as text. The
 * option is split at its single comma, and parseRange handles each half down to its three numbers.
 * Errors travel as messages, an empty string meaning success. Printing takes parameters and values
 * from the result itself, so it shows the settings the table was computed with.
 */
#include "batch_sensitivity.h"

#include <charconv>
#include <cmath>
#include <ostream>

#include "input/number_format.h"
#include "sensitivity/sensitivity_pictures.h"

namespace kretos::batch {
namespace {

constexpr const char* kShape =
    "Opcja --sensitivity ma postać WIERSZE=OD:DO:KROK,KOLUMNY=OD:DO:KROK, np. "
    "tarcie=0.1:0.5:0.1,ciezar_pluczki=10.5:15:1.5 (nazwy: tarcie, opor, ciezar_pluczki; "
    "liczby z kropką dziesiętną).";

// Independent of the locale, so the decimal mark is a point. The text must be used up whole:
// "1.5x" is refused, though `value` may already hold 1.5 by then.
bool parseNumber(std::string_view text, double& value) {
    if (text.empty()) return false;
    // std::from_chars does not accept a leading plus.
    if (text.front() == '+') text.remove_prefix(1);
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // std::from_chars also reads "inf" and "nan", which the last test refuses.
    return ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(value);
}

// One "NAME=FROM:TO:STEP".
std::string parseRange(std::string_view text, SensitivityRange& range) {
    const size_t eq = text.find('=');
    if (eq == std::string_view::npos) return kShape;
    const std::string_view name = text.substr(0, eq);
    const auto parameter = parameterByBatchName(name);
    if (!parameter)
        return "Nieznany parametr analizy wrażliwości \"" + std::string(name) +
               "\" (dozwolone: tarcie, opor, ciezar_pluczki).";
    range.parameter = *parameter;
    std::string_view rest = text.substr(eq + 1);
    double* targets[] = {&range.from, &range.to, &range.step};
    for (int i = 0; i < 3; ++i) {
        const size_t colon = rest.find(':');
        // The first two numbers must be followed by a colon and the third must not. "0.1:0.5"
        // fails at the second number, "0.1:0.5:0.1:2" at the third.
        if ((i < 2) == (colon == std::string_view::npos)) return kShape;
        const std::string_view number = rest.substr(0, colon);
        if (!parseNumber(number, *targets[i]))
            return "Zła liczba \"" + std::string(number) + "\" w opcji --sensitivity (liczby " +
                   "z kropką dziesiętną, np. 0.25).";
        if (colon != std::string_view::npos) rest.remove_prefix(colon + 1);
    }
    std::string error;
    // Called for its error alone; the values are dropped here.
    rangeValues(range, &error);
    return error;
}

} // namespace

std::string parseSensitivityOption(std::string_view text, SensitivitySettings& settings) {
    // Exactly one comma is allowed, so decimal commas in the numbers end in the message about the
    // option's shape.
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return kShape;
    // Works on a copy, so a bad second range does not leave the first one half applied; settings
    // the option does not name keep their values.
    SensitivitySettings s = settings;
    if (std::string e = parseRange(text.substr(0, comma), s.rows); !e.empty()) return e;
    if (std::string e = parseRange(text.substr(comma + 1), s.columns); !e.empty()) return e;
    if (s.rows.parameter == s.columns.parameter)
        return "Wiersze i kolumny tabeli muszą dotyczyć różnych parametrów.";
    settings = s;
    return {};
}

void printSensitivity(const SensitivityResult& result, const FormatSettings& fs,
                      std::ostream& out) {
    const SensitivitySettings& s = result.settings;
    out << "\nAnaliza wrażliwości siły instalacyjnej\n";
    // A failed analysis prints its message under the heading in place of the tables.
    if (!result.error.empty()) {
        out << result.error << "\n";
        return;
    }
    if (const std::string design = designPointLine(result, fs, DesignLineFor::Batch);
        !design.empty())
        out << design << "\n";
    // The row width, which at() is given along with the row and column of a cell.
    const size_t columns = result.columnValues.size();
    for (const SensitivityTable& t : result.tables) {
        out << ballastCaption(t.ballast) << "; wiersze: " << parameterInfo(s.rows.parameter).symbol
            << ", kolumny: " << parameterInfo(s.columns.parameter).symbol << "\n";
        // The corner cell names both axes, rows before the backslash and columns after it.
        out << parameterInfo(s.rows.parameter).batchName << "\\"
            << parameterInfo(s.columns.parameter).batchName;
        for (double v : result.columnValues)
            out << '\t' << formatParameterValue(v, fs);
        out << '\n';
        for (size_t r = 0; r < result.rowValues.size(); ++r) {
            out << formatParameterValue(result.rowValues[r], fs);
            for (size_t c = 0; c < columns; ++c) {
                const CellTexts cell = cellTexts(t.at(r, c, columns), fs);
                out << '\t';
                // Without a known force the cell holds the verdict alone, and the number of TABs
                // in the row stays the same.
                if (cell.forceKnown) out << cell.force << " kN (" << cell.share << ") ";
                out << cell.verdict;
            }
            out << '\n';
        }
    }
}

} // namespace kretos::batch
