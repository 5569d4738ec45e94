// kretos-batch: the headless calculator. Reads a project (or takes the initial texts), does
// what a user does to get every result and prints the window's fields.
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.h"
#include "batch_options.h"
#include "batch_run.h"
#include "batch_sensitivity.h"
#include "project/project_reader.h"
#include "trajectory/profile_drawing.h"

#ifdef KRETOS_BATCH_PICTURES
#include <QByteArray>
#include <QGuiApplication>
#include <QString>

#include "canvas_painter.h"
#endif
#ifdef KRETOS_BATCH_REPORT
#include "batch_report.h"
#endif
#ifdef KRETOS_BATCH_JSON
#include "batch_json.h"
#endif

namespace {

using namespace kretos;
using namespace kretos::batch;

// Writes the profile, `width` pixels wide, as PNG; fonts need a gui application, which runs
// off-screen (main chose the platform).
bool writePicture(const App& app, int width, const std::string& path, int argc, char** argv) {
#ifdef KRETOS_BATCH_PICTURES
    std::unique_ptr<QGuiApplication> gui;
    if (!QGuiApplication::instance()) gui = std::make_unique<QGuiApplication>(argc, argv);
    const Canvas picture = paintProfile(app.g, app.Przeszkody, width);
    return render::writeCanvasPng(picture, QString::fromStdString(path));
#else
    (void)app, (void)width, (void)path, (void)argc, (void)argv;
    return false;
#endif
}

// Where a run's messages and results go. Messages always go to standard error; the fields go
// to standard output as the listing, or, with --format json, everything goes there at the end
// as one JSON object and nothing else is printed on standard output.
class Output {
public:
    explicit Output(bool json) : json_(json) {}
    bool json() const { return json_; }

    void message(const std::string& text) {
        std::cerr << text << "\n";
        messages_.push_back(text);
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
            std::cout << runJson(run);
            std::cout.flush();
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

private:
    bool json_;
    std::vector<std::string> messages_;
};

} // namespace

int main(int argc, char** argv) {
#ifdef KRETOS_BATCH_PICTURES
    // The batch tool never needs a display, whatever platform the environment names: without
    // a display any other platform would abort the program.
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    const std::vector<std::string_view> args(argv + 1, argv + argc);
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
    if (!parsed.error.empty()) {
        out.message("kretos-batch: " + parsed.error);
        out.message("Pomoc: kretos-batch --help");
        return out.finish(ExitUsage, parsed.error);
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::cout << helpText();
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
    // The table from the state the run ended in; a stopped run's cells say so.
    std::optional<SensitivityResult> sensitivity;
    if (options.sensitivity) {
        sensitivity = computeSensitivity(app, app.sensitivity);
        out.sensitivity = &*sensitivity;
    }

    if (!out.json()) {
        printFields(app, std::cout);
        if (sensitivity) printSensitivity(*sensitivity, app.fmt, std::cout);
        std::cout.flush();
    }
    int code = error ? ExitComputation : ExitDone;
    std::optional<std::string> reason = error;
    if (error) out.message(*error);
    if (!options.profilePng.empty()) {
        if (error) {
            // A stopped computation leaves no complete profile to draw.
            out.message("Nie narysowano rysunku, bo obliczenia zostały przerwane; plik " +
                        options.profilePng + " nie został zapisany.");
        } else if (!writePicture(app, options.pictureWidth, options.profilePng, argc, argv)) {
            const std::string message = "Nie można zapisać pliku " + options.profilePng;
            out.message(message);
            code = ExitPictureFailed;
            reason = message;
        }
    }
#ifdef KRETOS_BATCH_REPORT
    if (code == ExitDone && options.wantsReport()) {
        std::ostringstream err;
#ifdef KRETOS_BATCH_JSON
        ReportMade made;
        code = writeBatchReport(app, options, argc, argv, err, &made);
        if (code == ExitDone) out.report = std::move(made);
#else
        code = writeBatchReport(app, options, argc, argv, err);
#endif
        out.messages(err.str());
        if (code != ExitDone && !err.str().empty()) {
            std::string first = err.str();
            reason = first.substr(0, first.find('\n'));
        }
    }
#endif
    return out.finish(code, reason, &app);
}
