// kretos-batch: the headless calculator. Reads a project (or takes the initial texts), does
// what a user does to get every result and prints the window's fields.
#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "batch_compare.h"
#include "batch_json.h"
#include "batch_options.h"
#include "batch_outputs.h"
#include "batch_pilot.h"
#include "batch_report.h"
#include "batch_run.h"
#include "batch_sensitivity.h"
#include "batch_site.h"
#include "canvas_painter.h"
#include "output_files.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "profile_dxf.h"
#include "project/project_reader.h"
#include "site/cover_check.h"
#include "trajectory/profile_drawing.h"

namespace {

using namespace kretos;
using namespace kretos::batch;

constexpr const char* kStdoutFailed =
    "Nie można zapisać wyniku na standardowe wyjście (błąd zapisu albo brak miejsca).";

// Where a run's messages and results go. Messages always go to standard error; the fields go
// to standard output as the listing, or, with --format json, everything goes there at the end
// as one JSON object and nothing else is printed on standard output.
class Output {
public:
    explicit Output(bool json) : json_(json) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    bool json() const { return json_; }

    void message(const std::string& text) {
        // Qt's own messages may come from another thread.
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string valid = validUtf8(text);
        std::cerr << valid << "\n";
        messages_.push_back(valid);
    }
    // Messages that came as lines of text, one a line.
    void messages(const std::string& lines) {
        std::string::size_type from = 0;
        while (from < lines.size()) {
            const auto end = lines.find('\n', from);
            message(lines.substr(from, end == std::string::npos ? end : end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
    }
    // Prints the JSON object (with --format json) and gives the exit code.
    int finish(int code, const std::optional<std::string>& reason, const App* app) {
        if (!json_) return code;
        RunSummary run{code, reason, messages_, app, std::move(report)};
        run.sensitivity = sensitivity;
        run.comparison = comparison;
        run.cover = cover;
        run.pilot = pilot;
        run.pilotPlan = pilotPlan;
        run.pilotCheck = pilotCheck;
        std::cout << runJson(run);
        std::cout.flush();
        // The object could not be written whole: the caller must not take a cut one.
        if (!std::cout) {
            std::cerr << kStdoutFailed << "\n";
            return ExitWriteFailed;
        }
        return code;
    }
    std::optional<ReportMade> report;               // what the report step made
    const SensitivityResult* sensitivity = nullptr; // --sensitivity's table
    const Comparison* comparison = nullptr;         // --compare's table
    const CoverReport* cover = nullptr;             // the site's cover check
    const PilotResult* pilot = nullptr;             // --pilot-plan and --pilot-survey
    bool pilotPlan = false, pilotCheck = false;

private:
    bool json_;
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

// Where Qt's messages go while a run's output is collected.
Output* qtMessagesTo = nullptr;

// Messages of Qt and of the decoders it uses (a damaged picture, a font) are the run's
// messages too: on standard error as Qt would print them, and in the JSON's list.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string formatted = qFormatLogMessage(type, context, text).toStdString();
    if (qtMessagesTo)
        qtMessagesTo->messages(formatted);
    else
        std::cerr << formatted << "\n";
}

// One run of the tool, step by step. The first failure decides the exit code and its reason;
// every failure goes through fail(). The files of a run are all prepared first and replace
// their targets only when every one is ready and nothing failed, so a failed run leaves
// existing files as they were.
class BatchRun {
public:
    BatchRun(int argc, char** argv, const ParsedCommandLine& parsed, bool json)
        : argc_(argc), argv_(argv), parsed_(parsed), options_(parsed.options), out_(json),
          app_(&dialogs_) {
        qtMessagesTo = &out_;
        qInstallMessageHandler(qtMessage);
    }
    ~BatchRun() {
        qInstallMessageHandler(nullptr);
        qtMessagesTo = nullptr;
    }
    BatchRun(const BatchRun&) = delete;
    BatchRun& operator=(const BatchRun&) = delete;

    int execute() {
        if (!parsed_.error.empty()) return usageError();
        if (options_.help) return printHelp();
        if (const std::string same = sameOutputError(options_); !same.empty()) {
            fail({ExitUsage, same});
            return finish(nullptr);
        }
        if (!readComparedProjects() || !readProject() || !readGround() || !readPilotSurvey())
            return finish(nullptr);
        compute();
        printResults();
        prepareProfilePicture();
        prepareDxf();
        prepareReport();
        prepareSensitivityCsv();
        flushStandardOutput();
        commitFiles();
        return finish(&app_);
    }

private:
    bool ok() const { return code_ == ExitDone; }

    // Every failure: its message, and the exit code when it is the run's first.
    void fail(const Failure& failure) {
        out_.message(failure.reason);
        if (!ok()) return;
        code_ = failure.code;
        reason_ = failure.reason;
    }

    int finish(const App* app) {
        files_.discard();
        return out_.finish(code_, reason_, app);
    }

    int usageError() {
        out_.message("kretos-batch: " + parsed_.error);
        out_.message("Pomoc: kretos-batch --help");
        code_ = ExitUsage;
        reason_ = parsed_.error;
        return finish(nullptr);
    }

    int printHelp() {
        std::cout << helpText();
        std::cout.flush();
        if (!std::cout) {
            std::cerr << kStdoutFailed << "\n";
            return ExitWriteFailed;
        }
        return ExitDone;
    }

    // The one application a run makes, off-screen whatever platform the environment names:
    // without a display any other platform would abort the program. Fonts and pictures need it.
    void makeHeadlessApplication() {
        if (QGuiApplication::instance()) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        gui_ = std::make_unique<QGuiApplication>(argc_, argv_);
    }

    // --compare: every project must be readable before anything is computed or written.
    bool readComparedProjects() {
        if (const std::optional<std::string> unreadable =
                loadComparedProjects(options_, compared_)) {
            fail({ExitUnreadable, *unreadable});
            return false;
        }
        for (const std::string& project : options_.compare)
            files_.protect(QString::fromStdString(project),
                           QStringLiteral("to plik projektu, z którego powstaje wynik"));
        return true;
    }

    // --ground: the survey file, read before anything is computed.
    bool readGround() {
        if (const std::string failed = readGroundOption(options_.site, groundSurvey_);
            !failed.empty()) {
            fail({ExitUnreadable, failed});
            return false;
        }
        return true;
    }

    // --pilot-survey: the steering tool's survey, read before anything is computed.
    bool readPilotSurvey() {
        if (const std::string failed = readPilotSurveyOption(options_.pilot, pilotSurvey_);
            !failed.empty()) {
            fail({ExitUnreadable, failed});
            return false;
        }
        return true;
    }

    bool readProject() {
        if (options_.project.empty()) return true;
        ReadResult read = readProjectFile(options_.project);
        if (read.status != ReadStatus::Read) {
            fail({ExitUnreadable, "Błąd otwarcia pliku! " + options_.project + "\n" +
                                      cannotOpenProject(options_.project, read)});
            return false;
        }
        project_ = std::make_unique<ProjectData>(std::move(read.data));
        files_.protect(QString::fromStdString(options_.project),
                       QStringLiteral("to plik projektu, z którego powstaje wynik"));
        return true;
    }

    void compute() {
        app_.fmt = separatorsFor(options_.decimal.value_or(regionalDecimalSeparator()));
        app_.document.file = options_.project;
        if (options_.sensitivity) app_.sensitivity = *options_.sensitivity;
        app_.variants = std::move(compared_);
        const auto error = computeEverything(app_, project_.get());
        stopped_ = error.has_value();
        if (error) fail({ExitComputation, *error});
        // What the steps computed is the project's design: every output reads it.
        app_.design = computedDesign(app_, error);
        applySiteOptions(app_, options_.site, &groundSurvey_);
        // No verdict on a geometry whose computation stopped.
        cover_ = error ? CoverReport{} : projectCover(*app_.design, app_.site);
        out_.cover = &cover_;
        if (cover_.valid)
            if (const std::string outside = outsideSurveyMessage(app_.site, app_.g.L, app_.fmt);
                !outside.empty())
                out_.message(outside);
        if (!options_.compare.empty()) {
            comparison_ = compareVariants(app_.variants.variants, app_.fmt);
            out_.comparison = &*comparison_;
            // A compared project that stops shows it in its column; the run fails only when
            // the first one's results were to be drawn or reported.
            if (!options_.wantsReport() && options_.profilePng.empty() && options_.dxf.empty()) {
                code_ = ExitDone;
                reason_.reset();
            }
        }
        // The pilot hole from the state the run ended in, with the options' rod, tolerance and
        // survey in place of the project's; a stopped run has no axis, and says so.
        applyPilotOptions(app_, options_.pilot, pilotSurvey_); // the report's sections too
        if (options_.pilot.wanted()) {
            pilot_ = computePilot(app_);
            out_.pilot = &*pilot_;
            out_.pilotPlan = options_.pilot.plan;
            out_.pilotCheck = !options_.pilot.survey.empty();
        }
        // The table from the state the run ended in; a stopped run's cells say so.
        if (options_.sensitivity) {
            sensitivity_ = computeSensitivity(app_, app_.sensitivity);
            out_.sensitivity = &*sensitivity_;
        }
    }

    void printResults() {
        if (out_.json()) return;
        if (comparison_) return printComparison(*comparison_, std::cout);
        printFields(app_, std::cout);
        printSite(cover_, app_.site, app_.fmt, std::cout);
        if (sensitivity_) printSensitivity(*sensitivity_, app_.fmt, std::cout);
        if (pilot_) printPilot(*pilot_, options_.pilot, app_.fmt, std::cout);
    }

    void prepareProfilePicture() {
        const std::string& path = options_.profilePng;
        if (path.empty()) return;
        if (!ok()) {
            // A stopped computation leaves no complete profile to draw.
            out_.message("Nie narysowano rysunku, bo obliczenia zostały przerwane; plik " + path +
                         " nie został zapisany.");
            return;
        }
        if (const auto refused = outputKindRefusal(path, OutputKind::Png))
            return fail({ExitWriteFailed, *refused});
        makeHeadlessApplication();
        profile_ = paintProfile(app_.g, app_.Przeszkody, options_.pictureWidth);
        const QString target = QString::fromStdString(path);
        if (const auto error = files_.prepare(target, render::canvasPng(profile_)))
            fail({ExitWriteFailed, render::cannotSave(target, error).toStdString()});
    }

    // --dxf: the profile as a CAD drawing.
    void prepareDxf() {
        const std::string& path = options_.dxf;
        if (path.empty()) return;
        if (stopped_) {
            out_.message("Nie narysowano profilu DXF, bo obliczenia zostały przerwane; plik " +
                         path + " nie został zapisany.");
            return;
        }
        if (const auto refused = outputKindRefusal(path, OutputKind::Dxf))
            return fail({ExitWriteFailed, *refused});
        const QString target = QString::fromStdString(path);
        std::string bytes;
        if (const std::optional<std::string> refused = dxf::profileDxf(
                app_, options_.dxfExaggeration.value_or(dxf::kDefaultExaggeration), bytes))
            return fail({ExitWriteFailed, *refused});
        if (const auto error = files_.prepare(target, QByteArray::fromStdString(bytes)))
            fail({ExitWriteFailed, render::cannotSave(target, error).toStdString()});
    }

    void prepareReport() {
        if (!ok() || !options_.wantsReport()) return;
        makeHeadlessApplication();
        ReportMade made;
        const ReportStep step = prepareBatchReport(app_, options_, files_, &made);
        for (const std::string& warning : step.warnings)
            out_.message(warning);
        if (step.failure) return fail(*step.failure);
        reportPages_ = made.pages;
        out_.report = std::move(made);
    }

    // The table as the sensitivity window's "Eksportuj CSV" writes it, with the run's decimal
    // separator and no thousands separator.
    void prepareSensitivityCsv() {
        const std::string& path = options_.sensitivityCsv;
        if (path.empty() || !sensitivity_) return;
        if (!ok()) {
            out_.message("Nie zapisano tabeli analizy wrażliwości, bo obliczenia zostały "
                         "przerwane; plik " +
                         path + " nie został zapisany.");
            return;
        }
        if (!sensitivity_->error.empty()) return fail({ExitComputation, sensitivity_->error});
        if (const auto refused = outputKindRefusal(path, OutputKind::Csv))
            return fail({ExitWriteFailed, *refused});
        const QString target = QString::fromStdString(path);
        FormatSettings csvFormat = app_.fmt;
        csvFormat.thousandsSeparator.clear();
        const QByteArray csv = QByteArray::fromStdString(sensitivityCsv(*sensitivity_, csvFormat));
        if (const auto error = files_.prepare(target, csv))
            fail({ExitWriteFailed, render::cannotSave(target, error).toStdString()});
    }

    // Standard output that could not be written fails the run as a file would.
    void flushStandardOutput() {
        if (out_.json()) return;
        std::cout.flush();
        if (!std::cout && ok()) fail({ExitWriteFailed, kStdoutFailed});
    }

    void commitFiles() {
        if (!ok()) return;
        if (const auto failed = files_.commit()) {
            out_.report.reset();
            return fail(
                {ExitWriteFailed, render::cannotSave(failed->path, failed->error).toStdString()});
        }
        if (options_.wantsReport()) tidyReportPages(options_, reportPages_);
    }

    int argc_;
    char** argv_;
    const ParsedCommandLine& parsed_;
    const Options& options_;
    Output out_;
    std::unique_ptr<QGuiApplication> gui_;
    BatchDialogs dialogs_;
    App app_;
    std::unique_ptr<ProjectData> project_;
    std::optional<SensitivityResult> sensitivity_;
    VariantList compared_;
    std::optional<Comparison> comparison_;
    std::vector<SurveyPoint> groundSurvey_;
    std::vector<SurveyJoint> pilotSurvey_;
    std::optional<PilotResult> pilot_;
    CoverReport cover_;
    bool stopped_ = false; // the computation stopped on an error
    Canvas profile_;
    render::OutputFiles files_;
    int reportPages_ = 0;
    int code_ = ExitDone;
    std::optional<std::string> reason_;
};

} // namespace

int main(int argc, char** argv) {
    // Exactly the bytes written reach standard output, and the arguments arrive as UTF-8 on
    // every system (Polish letters in file names).
    platform::prepareStandardStreams();
    const std::vector<std::string> arguments = platform::commandLineArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const ParsedCommandLine parsed = parseCommandLine(args);
    const bool json =
        parsed.error.empty() ? parsed.options.format == OutputFormat::Json : asksForJson(args);
    BatchRun run(argc, argv, parsed, json);
    return run.execute();
}
