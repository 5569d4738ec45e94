/*
 * Expands delimited names in one left-to-right pass over the source text, appending plain
 * stretches and values to a separate result. Page names and the caller's lookup supply the values.
 * Both functions use the same two page constants, so detection and expansion agree on the
 * spelling.
 */
#include "report_expressions.h"

namespace kretos::report {
namespace {

const QString kPage = QStringLiteral("PAGE#");
const QString kTotalPages = QStringLiteral("TOTALPAGES#");

} // namespace

QString expandExpressions(const QString& text, const QString& open, const QString& close,
                          const VariableLookup& lookup, int page, int totalPages,
                          qsizetype maxLength) {
    if (open.isEmpty() || close.isEmpty()) return text;
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype start = text.indexOf(open, pos);
        if (start < 0) break;
        const qsizetype end = text.indexOf(close, start + open.size());
        if (end < 0) break;
        // "[a [b]": the name is the one nearest the closing delimiter.
        const qsizetype inner = text.lastIndexOf(open, end - 1);
        // For "[a [b]" start is 0, end 5 and inner 3: "[a " is copied as plain text and the name
        // is "b".
        const qsizetype nameStart = (inner > start ? inner : start) + open.size();
        out += QStringView(text).sliced(pos, nameStart - open.size() - pos);
        const QString name = text.sliced(nameStart, end - nameStart);
        std::optional<QString> value;
        // Page names win over variables of the same name; with page 0 they go to the lookup like
        // any other.
        if (page > 0 && name == kPage)
            value = QString::number(page);
        else if (page > 0 && name == kTotalPages)
            value = QString::number(totalPages);
        else if (lookup)
            value = lookup(name);
        if (value)
            out += *value;
        else
            out += QStringView(text).sliced(nameStart - open.size(),
                                            end + close.size() - (nameStart - open.size()));
        pos = end + close.size();
        // Checked only after a replacement, so the result can overshoot, and the unread rest is
        // dropped; the tail appended after the loop is not checked.
        if (maxLength >= 0 && out.size() > maxLength) return out;
    }
    out += QStringView(text).sliced(pos);
    return out;
}

bool dependsOnPage(const QString& text, const QString& open, const QString& close) {
    if (open.isEmpty() || close.isEmpty()) return false;
    return text.contains(open + kPage + close) || text.contains(open + kTotalPages + close);
}

} // namespace kretos::report
