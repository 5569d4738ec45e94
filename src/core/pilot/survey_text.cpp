/*
 * Turns pasted text or a file's bytes into survey joints. Both entry points read rows with the
 * shared reader under one layout and pass the table to one conversion, which checks the joints as
 * a whole. An error at either stage comes back with an empty list of joints.
 */
#include "pilot/survey_text.h"

#include <optional>
#include <utility>

#include "site/survey_text.h"

namespace kretos {
namespace {

SurveyText refused(std::string message) {
    return {{}, std::move(message)};
}

} // namespace

const SurveyLayout kPilotSurvey{2, 3, static_cast<std::size_t>(kMaxSurveyJoints),
                                "długość pomiarowa [m], nachylenie [%], głębokość [m] opcjonalnie",
                                "punktów pomiaru pilota"};

namespace {

SurveyText joints(SurveyTable table) {
    if (!table.ok()) return refused(std::move(table.error));
    SurveyText out;
    // Three values are taken from every row, so the reader must supply a third even where the
    // depth was left out.
    for (const std::vector<double>& row : table.rows)
        out.joints.push_back({row[0], row[1], row[2]});
    if (std::string bad = usableSurveyError(out.joints); !bad.empty())
        return refused(std::move(bad));
    return out;
}

} // namespace

SurveyText parseSurveyText(std::string_view text) {
    return joints(readSurveyTable(text, kPilotSurvey));
}

SurveyText readSurveyJointsFile(std::string_view bytes) {
    return joints(readSurveyTableFile(bytes, kPilotSurvey));
}

} // namespace kretos
