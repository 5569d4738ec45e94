#include "report_generation.h"

#include "app/app.h"
#include "report_layout.h"
#include "template_reader.h"

namespace kretos::report {

ReportDocument generateReport(App& app, const QString& programDir, ReportVariables* filled) {
    const ReportTemplate tmpl = loadReportTemplate(programDir);
    ReportVariables vars = templateVariables(tmpl);
    ZmienneRaport(app, vars);
    ReportDocument doc = layoutReport(tmpl, vars, reportObjects(app), programDir);
    if (filled) *filled = std::move(vars);
    return doc;
}

} // namespace kretos::report
