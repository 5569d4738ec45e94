#pragma once
// The report step of kretos-batch: the panel's choices from the command line, the report as
// "Generuj raport" makes it, written as PDF and PNG pages.
#include <iosfwd>

#include "batch_json.h"
#include "batch_options.h"

namespace kretos {
struct App;
}

namespace kretos::batch {

// Runs with a QGuiApplication of its own when there is none (off-screen unless a platform is
// chosen). Returns ExitDone, ExitComputation (precondition not met, a number
// or a picture that cannot be read: the message goes to `err`) or ExitPictureFailed (the PDF or
// a page cannot be written).
// `made`, when given, receives what was made (files, page count, the report's variables).
int writeBatchReport(App& app, const Options& options, int argc, char** argv, std::ostream& err,
                     ReportMade* made = nullptr);

} // namespace kretos::batch
