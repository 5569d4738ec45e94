#include "report_generation.h"

#include "app/app.h"
#include "report_errors.h"
#include "report_layout.h"
#include "template_reader.h"

namespace kretos::report {
namespace {

ReportDocument generateFrom(App& app, const ReportTemplate& tmpl, const QString& programDir,
                            ReportVariables* filled) {
    ReportVariables vars = templateVariables(tmpl);
    ZmienneRaport(app, vars);
    ReportDocument doc = layoutReport(tmpl, vars, reportObjects(app), programDir);
    if (filled) *filled = std::move(vars);
    return doc;
}

} // namespace

ReportDocument generateReport(App& app, const QString& programDir, ReportVariables* filled,
                              QString* warning) {
    QString unusable;
    const ReportTemplate tmpl = loadReportTemplate(programDir, &unusable);
    if (warning) *warning = unusable;
    try {
        return generateFrom(app, tmpl, programDir, filled);
    } catch (const ReportTemplateTooLarge& e) {
        // The template is refused as a broken one is: the report comes from the built-in
        // layout, and the warning names the template.
        if (warning)
            *warning = unusableTemplateWarning(reportTemplatePath(programDir),
                                               QString::fromUtf8(e.what()));
        return generateFrom(app, builtInTemplate(), programDir, filled);
    }
}

} // namespace kretos::report
