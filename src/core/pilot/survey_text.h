#pragma once
// The steering tool's survey as text: pasted from a spreadsheet or read from a CSV file.
// One joint a row: measured length [m], pitch [%] and, optionally, depth [m]; read by the one
// survey reader (site/survey_text.h) as the ground's survey is, then checked with
// usableSurveyError.
#include <string>
#include <string_view>
#include <vector>

#include "pilot/pilot.h"
#include "site/survey_text.h"

namespace kretos {

struct SurveyText {
    std::vector<SurveyJoint> joints;
    std::string error; // Polish, naming the row; empty when the survey can be used
};

// The pilot survey's rows: two or three numbers, at most kMaxSurveyJoints.
extern const SurveyLayout kPilotSurvey;

// The joints of UTF-8 text, checked by usableSurveyError as well. A refused text gives no joints.
SurveyText parseSurveyText(std::string_view utf8);

// A CSV file's bytes: decoded, then read as rows.
SurveyText readSurveyJointsFile(std::string_view bytes);

} // namespace kretos
