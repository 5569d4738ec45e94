#pragma once
// A report generated from the window state as the menu command "Generuj raport" does it once
// its precondition holds: the template of the program's folder (or the built-in layout), the
// variables, the program's objects, the pages.
#include <QString>

#include "report_document.h"

namespace kretos {
struct App;
struct ReportVariables;
} // namespace kretos

namespace kretos::report {

// Throws the conversion error when a parsed field is not a number (the variables set before
// keep their values) and ReportPictureError when a picture cannot be loaded; no report then.
// `filled`, when given, receives the report's variables as they were filled. A template that
// exists and cannot be used (unreadable, or its texts would grow the report beyond bounds)
// gives way to the built-in layout; `warning`, when given, then receives a Polish warning
// naming it and why (else it is left empty).
ReportDocument generateReport(App& app, const QString& programDir,
                              ReportVariables* filled = nullptr, QString* warning = nullptr);

} // namespace kretos::report
