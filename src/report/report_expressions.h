#pragma once
// Bracketed names in a text object: "[name]" becomes its variable's text, "[PAGE#]" and
// "[TOTALPAGES#]" the page number and the page count. A name without a variable stays as
// written; what a replacement brings is not searched again.
#include <QString>
#include <functional>
#include <optional>

namespace kretos::report {

// The text of a variable, or nullopt when there is no variable of that name (or it has no
// value).
using VariableLookup = std::function<std::optional<QString>(const QString& name)>;

// Page numbers count from 1; a page of 0 leaves "[PAGE#]" and "[TOTALPAGES#]" as written.
// The expansion stops once the result is longer than `maxLength` characters (when it is not
// negative): a result that long is only good to be refused.
QString expandExpressions(const QString& text, const QString& open, const QString& close,
                          const VariableLookup& lookup, int page = 0, int totalPages = 0,
                          qsizetype maxLength = -1);

// True when the text holds "[PAGE#]" or "[TOTALPAGES#]" between the delimiters, so it must be
// laid out on every page anew.
bool dependsOnPage(const QString& text, const QString& open, const QString& close);

} // namespace kretos::report
