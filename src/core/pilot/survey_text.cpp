#include "pilot/survey_text.h"

#include <optional>

#include "site/survey_text.h"

namespace kretos {
namespace {

SurveyText refused(std::string message) {
    return {{}, std::move(message)};
}

} // namespace

SurveyText parseSurveyText(std::string_view text) {
    SurveyText result;
    bool first = true;
    for (const SpreadsheetRow& r : spreadsheetRows(text)) {
        std::vector<std::string_view> row = r.fields;
        while (!row.empty() && row.back().empty()) // a spreadsheet's empty cells at the end
            row.pop_back();
        if (row.empty()) continue;
        const std::string where = "Wiersz " + std::to_string(r.number) + ": ";
        const std::optional<double> md = readDecimal(row[0]);
        if (first) {
            first = false;
            // A header: a first row that does not start with a number.
            if (!md) continue;
        }
        if (result.joints.size() >= static_cast<size_t>(kMaxSurveyJoints))
            return refused("Pomiar może mieć najwyżej " + std::to_string(kMaxSurveyJoints) +
                           " punktów.");
        if (row.size() < 2 || row[1].empty())
            return refused(where + "potrzebne są co najmniej dwie liczby: długość pomiarowa [m] "
                                   "i nachylenie [%].");
        if (row.size() > 3)
            return refused(where + "za dużo kolumn (długość pomiarowa, nachylenie, głębokość).");
        SurveyJoint j;
        for (size_t k = 0; k < row.size(); ++k) {
            const std::optional<double> v = readDecimal(row[k]);
            if (!v) return refused(where + "\"" + std::string(row[k]) + "\" nie jest liczbą.");
            (k == 0 ? j.md : k == 1 ? j.pitch : j.depth) = *v;
        }
        result.joints.push_back(j);
    }
    if (result.joints.empty()) return refused("Brak punktów pomiaru.");
    if (std::string bad = surveyError(result.joints); !bad.empty()) return refused(std::move(bad));
    return result;
}

SurveyText readSurveyJointsFile(std::string_view bytes) {
    if (bytes.empty()) return refused("Plik jest pusty.");
    const std::optional<std::string> text = decodeSpreadsheetText(bytes);
    if (!text)
        return refused(
            "Nie można odczytać pliku: nie jest to tekst w kodowaniu UTF-8 ani Windows-1250.");
    return parseSurveyText(*text);
}

} // namespace kretos
