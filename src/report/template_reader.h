#pragma once
// Reads a report template (our own small XML format, docs/report-template.md). Unknown
// elements and attributes are skipped; nothing in the file is run; sizes and counts are
// bounded, and a file beyond a bound is refused as a whole.
#include <QByteArray>
#include <QString>
#include <optional>

#include "report_template.h"

namespace kretos::report {

// Limits of a template; a file beyond one is unreadable.
inline constexpr qint64 kMaxTemplateBytes = 1 << 20;
inline constexpr int kMaxBands = 16;
inline constexpr int kMaxObjectsPerBand = 500;
inline constexpr int kMaxVariables = 1000;
inline constexpr int kMaxTemplateTextChars = 100000;

// nullopt when the text is not a template (malformed XML, wrong root element, a value that is
// not a number or out of its bounds, no master-data band named MasterData1).
std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml);

// nullopt when the file is missing, too large or unreadable.
std::optional<ReportTemplate> readReportTemplate(const QString& path);

// The template "Raport/Raport.fr3" of the program's folder, or the built-in layout when that
// file is missing or unreadable (silently: a report still comes out).
ReportTemplate loadReportTemplate(const QString& programDir);

} // namespace kretos::report
