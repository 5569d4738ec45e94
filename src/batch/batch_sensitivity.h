#pragma once
// kretos-batch --sensitivity: the option's ranges and the table printed after the fields.
#include <iosfwd>
#include <string>
#include <string_view>

#include "sensitivity/sensitivity.h"

namespace kretos::batch {

// "ROW=FROM:TO:STEP,COL=FROM:TO:STEP" with the names tarcie, opor, ciezar_pluczki and numbers
// written with a decimal point. Returns a Polish message for a bad value (empty when good).
std::string parseSensitivityOption(std::string_view text, SensitivitySettings& settings);

// The table(s) as text: a blank line, a heading, then per ballast choice a header line with the
// column values and a line per row value, TAB-separated, each cell "Tf kN (Tf/DSC %) verdict".
void printSensitivity(const SensitivityResult& result, const FormatSettings& fs, std::ostream& out);

} // namespace kretos::batch
