/*
 * Applies the report options to the window's controls, builds one report document and hands it to
 * the PDF and PNG preparation. The controls are set first because the precondition check and the
 * report both work on the app they belong to. A failure ends the step at once with an exit code
 * and a message, so a PDF that cannot be prepared leaves the pages untried. The page count handed
 * back through `made` is what tidyReportPages needs after the commit.
 */
#include "batch_report.h"

#include <QGuiApplication>
#include <QString>

#include "app/app.h"
#include "batch_run.h"
#include "math/errors.h"
#include "report/report_objects.h"
#include "report/report_sections.h"
#include "report/report_variables.h"
#include "report_generation.h"
#include "report_output.h"

namespace kretos::batch {
namespace {

constexpr double kPngDpi = 150;

// A choice the options do not give leaves its controls as they were. The picture number sets three
// radio buttons together, so 1 gives false, true, false.
void setPanel(App& app, const Options& options) {
    WindowState& w = app.w;
    if (options.reportSections)
        for (const ReportSectionKind& s : reportSections())
            (w.*s.checkBox).checked = options.reportsSection(s.batchName);
    if (options.reportPicture) {
        w.RB_TerenPlaski.checked = *options.reportPicture == 0;
        w.RB_Nasyp.checked = *options.reportPicture == 1;
        w.RB_CiekWodny.checked = *options.reportPicture == 2;
    }
}

} // namespace

ReportStep prepareBatchReport(App& app, const Options& options, render::OutputFiles& files,
                              ReportMade* made) {
    ReportStep step;
    // Returns a copy of `step`, so warnings gathered before a failure reach the caller with it.
    const auto fail = [&step](int code, std::string reason) {
        step.failure = Failure{code, std::move(reason)};
        return step;
    };
    setPanel(app, options);
    auto* dialogs = dynamic_cast<BatchDialogs*>(app.dialogs);
    // The reason is taken from the last message only when the check itself added one: with 2
    // messages before and 3 after, it is the third. Otherwise an older, unrelated message would be
    // reported; with no new one the reason stays empty.
    const size_t shown = dialogs ? dialogs->messages.size() : 0;
    if (!reportPreconditionMet(app)) {
        std::string reason;
        if (dialogs && dialogs->messages.size() > shown) reason = dialogs->messages.back();
        return fail(ExitComputation, reason);
    }
    report::ReportDocument doc;
    ReportVariables variables;
    QString warning;
    // Only KretosError is turned into a failure here; another exception passes on to the caller.
    try {
        // Templates and pictures are found beside the program, wherever it is run from.
        doc = report::generateReport(app, QGuiApplication::applicationDirPath(), &variables,
                                     &warning);
    } catch (const KretosError& e) {
        return fail(ExitComputation, e.message());
    }
    // Whoever edits the template sees why it was not used; the report still comes out.
    if (!warning.isEmpty()) step.warnings.push_back(warning.toStdString());
    if (!options.reportPdf.empty()) {
        if (auto error =
                report::preparePdfFile(doc, QString::fromStdString(options.reportPdf), files))
            return fail(ExitWriteFailed, error->toStdString());
    }
    if (!options.reportPngDir.empty()) {
        if (auto error = report::preparePngPages(doc, QString::fromStdString(options.reportPngDir),
                                                 kPngDpi, files))
            return fail(ExitWriteFailed, error->toStdString());
    }
    // Filled only when nothing failed, so after a failure the caller's object is unchanged.
    if (made)
        *made = {options.reportPdf, options.reportPngDir, doc.pageCount(),
                 variableTexts(variables)};
    return step;
}

void tidyReportPages(const Options& options, int pages) {
    if (!options.reportPngDir.empty())
        report::removeOtherPages(QString::fromStdString(options.reportPngDir), pages);
}

} // namespace kretos::batch
