#pragma once
// The report step of kretos-batch: the panel's choices from the command line, the report as
// "Generuj raport" makes it, written as PDF and PNG pages.
#include <optional>
#include <string>
#include <vector>

#include "batch_json.h"
#include "batch_options.h"
#include "output_files.h"

namespace kretos {
struct App;
}

namespace kretos::batch {

// What the report step did: warnings to pass on (a template that cannot be used: the report
// then follows the built-in layout), and the failure that stopped it, if any.
struct ReportStep {
    std::vector<std::string> warnings;
    std::optional<Failure> failure;
};

// Needs the run's QGuiApplication. Makes the report and prepares its PDF and PNG pages among
// `files`, which replace nothing until they are committed. Fails with ExitComputation
// (precondition not met, a number or a picture that cannot be read) or ExitWriteFailed (the
// PDF or a page cannot be prepared, or its target may not be replaced), with the message.
// `made`, when given, receives what was made (files, page count, the report's variables).
ReportStep prepareBatchReport(App& app, const Options& options, render::OutputFiles& files,
                              ReportMade* made = nullptr);

// Once the files are in place: the PNG folder keeps only the new report's pages.
void tidyReportPages(const Options& options, int pages);

} // namespace kretos::batch
