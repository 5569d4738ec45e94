#pragma once
// The steering tool's survey as text: pasted from a spreadsheet or read from a CSV file.
// One joint a line: measured length [m], pitch [%] and, optionally, depth [m]; tab or semicolon
// between them, comma or point as the decimal separator. Empty lines are skipped, and a first
// line that does not start with a number is taken for a header.
#include <string>
#include <string_view>
#include <vector>

#include "pilot/pilot.h"

namespace kretos {

// A file's bytes as UTF-8: UTF-8 with or without a byte-order mark as it is, anything else
// read as Windows-1250 (what a spreadsheet in Polish settings saves).
std::string decodeSurveyBytes(std::string_view bytes);

struct SurveyText {
    std::vector<SurveyJoint> joints;
    std::string error; // Polish, naming the line; empty when the survey can be used
};

// The joints of `utf8`, checked by surveyError as well.
SurveyText parseSurveyText(std::string_view utf8);

} // namespace kretos
