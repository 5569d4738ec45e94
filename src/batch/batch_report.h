#pragma once
// The report step of kretos-batch: the panel's choices from the command line, the report as
// "Generuj raport" makes it, written as PDF and PNG pages.
#include <iosfwd>

#include "batch_json.h"
#include "batch_options.h"
#include "output_files.h"

namespace kretos {
struct App;
}

namespace kretos::batch {

// Runs with a QGuiApplication of its own when there is none (off-screen unless a platform is
// chosen). Makes the report and prepares its PDF and PNG pages among `files`, which replace
// nothing until they are committed. Returns ExitDone, ExitComputation (precondition not met,
// a number or a picture that cannot be read) or ExitPictureFailed (the PDF or a page cannot
// be prepared, or its target may not be replaced); messages go to `err`, one a line, the one
// the exit code follows from last. A template that cannot be used gives a warning there and
// the report of the built-in layout.
// `made`, when given, receives what was made (files, page count, the report's variables).
int prepareBatchReport(App& app, const Options& options, int argc, char** argv, std::ostream& err,
                       render::OutputFiles& files, ReportMade* made = nullptr);

// Once the files are in place: the PNG folder keeps only the new report's pages.
void tidyReportPages(const Options& options, int pages);

} // namespace kretos::batch
