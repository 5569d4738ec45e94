#include "report_generation.h"

#include "app/app.h"
#include "report_layout.h"
#include "template_reader.h"

namespace kretos::report {

ReportDocument generateReport(App& app, const QString& programDir) {
    const ReportTemplate tmpl = loadReportTemplate(programDir);
    ReportVariables vars = templateVariables(tmpl);
    ZmienneRaport(app, vars);
    return layoutReport(tmpl, vars, reportObjects(app), programDir);
}

} // namespace kretos::report
