// kretos-batch: the headless calculator. Reads a project (or takes the initial texts), does
// what a user does to get every result and prints the window's fields.
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "batch_options.h"
#include "batch_run.h"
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

namespace {

using namespace kretos;
using namespace kretos::batch;

// Writes the profile, `width` pixels wide, as PNG; fonts need a gui application, which runs
// off-screen unless a platform is chosen.
bool writePicture(const App& app, int width, const std::string& path, int argc, char** argv) {
#ifdef KRETOS_BATCH_PICTURES
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QGuiApplication> gui;
    if (!QGuiApplication::instance()) gui = std::make_unique<QGuiApplication>(argc, argv);
    const Canvas picture = paintProfile(app.g, app.Przeszkody, width);
    return render::writeCanvasPng(picture, QString::fromStdString(path));
#else
    (void)app, (void)width, (void)path, (void)argc, (void)argv;
    return false;
#endif
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedCommandLine parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "kretos-batch: " << parsed.error << "\n"
                  << "Pomoc: kretos-batch --help\n";
        return ExitUsage;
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
            std::cerr << "Błąd otwarcia pliku! " << options.project << "\n";
            return ExitUnreadable;
        }
        project = std::make_unique<ProjectData>(std::move(read.data));
    }

    BatchDialogs dialogs;
    App app(&dialogs);
    app.fmt = separatorsFor(options.decimal.value_or(regional));
    app.g.PlikProjektu = options.project;
    const std::optional<std::string> error = computeEverything(app, project.get());

    printFields(app, std::cout);
    std::cout.flush();
    int code = error ? ExitComputation : ExitDone;
    if (error) std::cerr << *error << "\n";
    if (!options.profilePng.empty() &&
        !writePicture(app, options.pictureWidth, options.profilePng, argc, argv)) {
        std::cerr << "Nie można zapisać pliku " << options.profilePng << "\n";
        if (code == ExitDone) code = ExitPictureFailed;
    }
#ifdef KRETOS_BATCH_REPORT
    if (code == ExitDone && options.wantsReport())
        code = writeBatchReport(app, options, argc, argv, std::cerr);
#endif
    return code;
}
