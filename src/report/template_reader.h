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
// not a number or out of its bounds, no master-data band named MasterData1); `why`, when
// given, then receives the reason in Polish, with the line where it was found.
std::optional<ReportTemplate> parseReportTemplate(const QByteArray& xml, QString* why = nullptr);

// nullopt when the file is missing, too large or unreadable (`why` as above).
std::optional<ReportTemplate> readReportTemplate(const QString& path, QString* why = nullptr);

// The template of the program's folder: "Raport/Raport.fr3".
QString reportTemplatePath(const QString& programDir);

// The Polish warning for a template that exists and cannot be used, naming it and the reason.
QString unusableTemplateWarning(const QString& path, const QString& why);

// The template "Raport/Raport.fr3" of the program's folder, or the built-in layout when that
// file is missing or unusable: a report still comes out. `warning`, when given, receives
// the warning for a file that exists and cannot be used; a missing file gives none.
ReportTemplate loadReportTemplate(const QString& programDir, QString* warning = nullptr);

} // namespace kretos::report
