// kretos-batch: the headless calculator. Reads a project (or takes the initial texts), does
// what a user does to get every result and prints the window's fields.
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "batch_options.h"
#include "batch_pilot.h"
#include "batch_run.h"
#include "batch_sensitivity.h"
#include "pilot/pilot.h"
#include "platform/platform.h"
#include "project/project_reader.h"
#include "trajectory/profile_drawing.h"

#ifdef KRETOS_BATCH_PICTURES
#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include "canvas_painter.h"
#include "output_files.h"
#endif
#ifdef KRETOS_BATCH_REPORT
#include "batch_report.h"
#endif
#ifdef KRETOS_BATCH_JSON
#include <QString>
#include <QtGlobal>

#include "batch_json.h"
#endif

namespace {

using namespace kretos;
using namespace kretos::batch;

constexpr const char* kStdoutFailed =
    "Nie można zapisać wyniku na standardowe wyjście (błąd zapisu albo brak miejsca).";

#ifdef KRETOS_BATCH_PICTURES
// Prepares the profile, `width` pixels wide, as PNG among the run's files; fonts need a gui
// application, which runs off-screen (main chose the platform). nullopt when ready, else why
// not (empty when it could not be written).
std::optional<QString> preparePicture(const App& app, int width, const std::string& path, int argc,
                                      char** argv, render::OutputFiles& files) {
    std::unique_ptr<QGuiApplication> gui;
    if (!QGuiApplication::instance()) gui = std::make_unique<QGuiApplication>(argc, argv);
    const Canvas picture = paintProfile(app.g, app.Przeszkody, width);
    return render::prepareCanvasPng(picture, QString::fromStdString(path), files);
}
#endif

// Where a run's messages and results go. Messages always go to standard error; the fields go
// to standard output as the listing, or, with --format json, everything goes there at the end
// as one JSON object and nothing else is printed on standard output.
class Output;
#ifdef KRETOS_BATCH_JSON
// Where Qt's messages go while a run's output is collected.
Output* qtMessagesTo = nullptr;
#endif

class Output {
public:
    explicit Output(bool json) : json_(json) {}
    ~Output() {
#ifdef KRETOS_BATCH_JSON
        if (qtMessagesTo == this) qtMessagesTo = nullptr;
#endif
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    bool json() const {
        return json_;
    }

    void message(const std::string& text) {
        // Qt's own messages may come from another thread.
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::string valid = validUtf8(text);
        std::cerr << valid << "\n";
        messages_.push_back(valid);
    }
    // The messages a step wrote to `err`, one a line.
    void messages(const std::string& err) {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            message(line);
    }
    int finish(int code, std::optional<std::string> reason, const App* app = nullptr) {
#ifdef KRETOS_BATCH_JSON
        if (json_) {
            RunSummary run{code, std::move(reason), messages_, app, std::move(report)};
            run.sensitivity = sensitivity;
            run.pilot = pilot;
            run.pilotPlan = pilotPlan;
            run.pilotCheck = pilotCheck;
            std::cout << runJson(run);
            std::cout.flush();
            // The object could not be written whole: the caller must not take a cut one.
            if (!std::cout) {
                std::cerr << kStdoutFailed << "\n";
                return ExitPictureFailed;
            }
        }
#else
        (void)reason, (void)app;
#endif
        return code;
    }
#ifdef KRETOS_BATCH_JSON
    std::optional<ReportMade> report; // what the report step made, for the JSON object
#endif
    const SensitivityResult* sensitivity = nullptr; // --sensitivity's table
    const PilotResult* pilot = nullptr;             // --pilot-plan and --pilot-survey
    bool pilotPlan = false, pilotCheck = false;

private:
    bool json_;
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

#ifdef KRETOS_BATCH_JSON
// Messages of Qt and of the decoders it uses (a damaged picture, a font) are the run's
// messages too: on standard error as Qt would print them, and in the JSON's list.
void qtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::string formatted = qFormatLogMessage(type, context, text).toStdString();
    if (qtMessagesTo)
        qtMessagesTo->messages(formatted);
    else
        std::cerr << formatted << "\n";
}
#endif

} // namespace

int main(int argc, char** argv) {
#ifdef KRETOS_BATCH_PICTURES
    // The batch tool never needs a display, whatever platform the environment names: without
    // a display any other platform would abort the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // Exactly the bytes written reach standard output, and the arguments arrive as UTF-8 on
    // every system (Polish letters in file names).
    platform::prepareStandardStreams();
    const std::vector<std::string> arguments = platform::commandLineArguments(argc, argv);
    const std::vector<std::string_view> args(arguments.begin(), arguments.end());
    const ParsedCommandLine parsed = parseCommandLine(args);
#ifdef KRETOS_BATCH_JSON
    Output out(parsed.error.empty() ? parsed.options.format == OutputFormat::Json
                                    : asksForJson(args));
#else
    Output out(false);
    if (parsed.error.empty() && parsed.options.format == OutputFormat::Json) {
        std::cerr << "kretos-batch: ta wersja programu nie wypisuje JSON (zbudowana bez Qt).\n";
        return ExitUsage;
    }
#endif
#ifdef KRETOS_BATCH_JSON
    qtMessagesTo = &out;
    qInstallMessageHandler(qtMessage);
#endif
    if (!parsed.error.empty()) {
        out.message("kretos-batch: " + parsed.error);
        out.message("Pomoc: kretos-batch --help");
        return out.finish(ExitUsage, parsed.error);
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << helpText();
        std::cout.flush();
        if (!std::cout) {
            std::cerr << kStdoutFailed << "\n";
            return ExitPictureFailed;
        }
        return ExitDone;
    }
#ifndef KRETOS_BATCH_PICTURES
    if (!options.profilePng.empty()) {
        std::cerr << "kretos-batch: ta wersja programu nie zapisuje rysunków (zbudowana bez Qt).\n";
        return ExitUsage;
    }
#endif
#ifndef KRETOS_BATCH_REPORT
    if (options.wantsReport()) {
        std::cerr << "kretos-batch: ta wersja programu nie tworzy raportu (zbudowana bez Qt).\n";
        return ExitUsage;
    }
#endif

    const char regional = regionalDecimalSeparator();
    std::unique_ptr<ProjectData> project;
    if (!options.project.empty()) {
        ReadResult read = readProjectFile(options.project);
        if (read.status != ReadStatus::Read) {
            const std::string message = "Błąd otwarcia pliku! " + options.project;
            out.message(message);
            return out.finish(ExitUnreadable, message);
        }
        project = std::make_unique<ProjectData>(std::move(read.data));
    }

    BatchDialogs dialogs;
    App app(&dialogs);
    app.fmt = separatorsFor(options.decimal.value_or(regional));
    app.g.PlikProjektu = options.project;
    if (options.sensitivity) app.sensitivity = *options.sensitivity;
    const std::optional<std::string> error = computeEverything(app, project.get());
    // The pilot hole from the state the run ended in, with the options' rod, tolerance and
    // survey in place of the project's.
    std::optional<PilotResult> pilot;
    if (options.pilot.wanted()) {
        if (const std::string bad = applyPilotOptions(app, options.pilot); !bad.empty()) {
            out.message("kretos-batch: " + bad);
            return out.finish(ExitUsage, bad);
        }
        pilot = computePilot(app);
        out.pilot = &*pilot;
        out.pilotPlan = options.pilot.plan;
        out.pilotCheck = !options.pilot.survey.empty();
    }
    // The table from the state the run ended in; a stopped run's cells say so.
    std::optional<SensitivityResult> sensitivity;
    if (options.sensitivity) {
        sensitivity = computeSensitivity(app, app.sensitivity);
        out.sensitivity = &*sensitivity;
    }

    if (!out.json()) {
        printFields(app, std::cout);
        if (sensitivity) printSensitivity(*sensitivity, app.fmt, std::cout);
        if (pilot) printPilot(*pilot, options.pilot, app.fmt, std::cout);
    }
    int code = error ? ExitComputation : ExitDone;
    std::optional<std::string> reason = error;
    if (error) out.message(*error);
#ifdef KRETOS_BATCH_PICTURES
    // Every file of the run is prepared first; the targets are replaced only when all are
    // ready and the run has succeeded, so a failed run leaves existing files as they were.
    render::OutputFiles files;
    if (!options.project.empty())
        files.protect(QString::fromStdString(options.project),
                      QStringLiteral("to plik projektu, z którego powstaje wynik"));
#endif
    if (!options.profilePng.empty()) {
        if (error) {
            // A stopped computation leaves no complete profile to draw.
            out.message("Nie narysowano rysunku, bo obliczenia zostały przerwane; plik " +
                        options.profilePng + " nie został zapisany.");
        } else {
            std::string message = "Nie można zapisać pliku " + options.profilePng;
#ifdef KRETOS_BATCH_PICTURES
            const std::optional<QString> failed =
                preparePicture(app, options.pictureWidth, options.profilePng, argc, argv, files);
            if (failed && !failed->isEmpty()) message += ": " + failed->toStdString() + ".";
#else
            const bool failed = true;
#endif
            if (failed) {
                out.message(message);
                code = ExitPictureFailed;
                reason = message;
            }
        }
    }
#ifdef KRETOS_BATCH_REPORT
    int reportPages = 0;
    if (code == ExitDone && options.wantsReport()) {
        std::ostringstream err;
        ReportMade made;
        code = prepareBatchReport(app, options, argc, argv, err, files, &made);
        reportPages = made.pages;
#ifdef KRETOS_BATCH_JSON
        if (code == ExitDone) out.report = std::move(made);
#endif
        out.messages(err.str());
        if (code != ExitDone && !err.str().empty()) {
            // The message the exit code follows from is the step's last.
            std::string text = err.str();
            text.pop_back();
            reason = text.substr(text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1);
        }
    }
#endif
    // Standard output that could not be written fails the run as a file would.
    if (!out.json()) {
        std::cout.flush();
        if (!std::cout && code == ExitDone) {
            out.message(kStdoutFailed);
            code = ExitPictureFailed;
            reason = kStdoutFailed;
        }
    }
#ifdef KRETOS_BATCH_PICTURES
    if (code == ExitDone) {
        if (const std::optional<QString> failed = files.commit()) {
            const std::string message = "Nie można zapisać pliku " + failed->toStdString();
            out.message(message);
            code = ExitPictureFailed;
            reason = message;
#ifdef KRETOS_BATCH_JSON
            out.report.reset();
#endif
        }
#ifdef KRETOS_BATCH_REPORT
        else if (options.wantsReport()) {
            tidyReportPages(options, reportPages);
        }
#endif
    }
    files.discard();
#endif
    return out.finish(code, reason, &app);
}
