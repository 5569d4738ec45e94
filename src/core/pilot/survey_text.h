#pragma once
// The steering tool's survey as text: pasted from a spreadsheet or read from a CSV file.
// One joint a row: measured length [m], pitch [%] and, optionally, depth [m]; tab or semicolon
// between them, comma or point as the decimal separator. Empty rows are skipped, and a first
// row that does not start with a number is taken for a header. Files are read as the site's
// survey is: UTF-8 (with or without a byte-order mark) or Windows-1250.
#include <string>
#include <string_view>
#include <vector>

#include "pilot/pilot.h"

namespace kretos {

struct SurveyText {
    std::vector<SurveyJoint> joints;
    std::string error; // Polish, naming the row; empty when the survey can be used
};

// The joints of UTF-8 text, checked by surveyError as well. A refused text gives no joints.
SurveyText parseSurveyText(std::string_view utf8);

// A CSV file's bytes: decoded, then read as rows.
SurveyText readSurveyJointsFile(std::string_view bytes);

} // namespace kretos
