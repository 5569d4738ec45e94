#pragma once
// Lays a report out into pages: the template's page header and footer on every page, the
// master-data band with the template's objects and the program's, flowing from page to page
// between them. Text objects split only between lines and grow to hold every line; a picture
// that does not fit moves whole to the next page, and what follows moves with it.
#include <QString>
#include <vector>

#include "report/report_objects.h"
#include "report/report_variables.h"
#include "report_document.h"
#include "report_template.h"

namespace kretos::report {

// Pictures are stored at this many dots per inch of their printed size (fewer when the file
// has fewer).
inline constexpr double kPictureDpi = 200;

// Characters the template's texts may add to a report: what the variables and page numbers
// add to its texts, and its page header and footer on every page. A few thousand pages of
// text; an ordinary report needs a few thousand characters.
inline constexpr qsizetype kMaxTemplateExpansion = 8'000'000;

// The report's variables to start from: the template's own, quoted as the core quotes values.
ReportVariables templateVariables(const ReportTemplate& tmpl);

// Throws ReportPictureError when a picture (of the template or of the program) cannot be
// loaded or does not decode whole; picture files are relative to `programDir`. Throws
// ReportTemplateTooLarge when the template's texts would add more than kMaxTemplateExpansion
// characters.
ReportDocument layoutReport(const ReportTemplate& tmpl, const ReportVariables& variables,
                            const std::vector<ReportObject>& objects, const QString& programDir);

// A program object as the engine's own object (fonts in pixels, delimiters split).
BandObject toBandObject(const ReportObject& object);

} // namespace kretos::report
