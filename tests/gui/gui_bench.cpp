// The window's own costs, offscreen at 1920 x 1080: one event from a field's exit to updated
// widgets, one slider step with the marker's move, and a full recomputation with the repaint
// of the picture; "Generuj raport" with every section to the preview painted.
#include <QApplication>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "app/events.h"
#include "canvas_view.h"
#include "main_window.h"
#include "report_preview.h"

namespace {

using kretos::gui::MainWindow;

struct Window {
    kretos::App app;
    std::unique_ptr<MainWindow> window;
    Window() : window(std::make_unique<MainWindow>(app)) {
        window->resize(1920, 1080);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) std::abort();
        qobject_cast<QTabWidget*>(window->control("PageControl1"))->setCurrentIndex(2);
        QApplication::processEvents();
    }
};

Window& shared() {
    static Window w;
    return w;
}

// A geometry field left with a new value: the recomputation, every widget updated and the
// window repainted where it changed (the picture included).
void BM_FieldExit(benchmark::State& state) {
    Window& w = shared();
    auto* L = qobject_cast<QLineEdit*>(w.window->control("LE_Traj_L"));
    int i = 0;
    for (auto _ : state) {
        L->setText(i++ % 2 ? QStringLiteral("200,0") : QStringLiteral("210,0"));
        w.window->runEvent([&] { kretos::onExit(w.app, "LE_Traj_L"); });
        QApplication::processEvents();
    }
}
BENCHMARK(BM_FieldExit)->Unit(benchmark::kMillisecond);

// One slider step: the probe, the marker moved, and what changed repainted.
void BM_SliderStep(benchmark::State& state) {
    Window& w = shared();
    auto* slider = qobject_cast<QSlider*>(w.window->control("TrackBar1"));
    const int top = slider->maximum();
    int p = 0;
    for (auto _ : state) {
        p = (p + 7) % top;
        slider->setValue(p);
        QApplication::processEvents(); // the pending repaints of the marker and read-outs
    }
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMillisecond);

// A full recomputation (a resize event's handler) with the picture replayed and painted.
void BM_RecomputeRepaint(benchmark::State& state) {
    Window& w = shared();
    auto* image = w.window->control("Image1");
    for (auto _ : state) {
        w.window->runEvent([&] { kretos::onResize(w.app); });
        image->repaint();
    }
    state.counters["replays"] =
        static_cast<double>(qobject_cast<kretos::gui::CanvasView*>(image)->replays());
}
BENCHMARK(BM_RecomputeRepaint)->Unit(benchmark::kMillisecond);

// "Generuj raport" with all sections (the panel's start states): the template, the variables,
// the pictures loaded and laid out, the pages, the preview window shown and painted at 100 %.
void BM_GenerateReportToPreview(benchmark::State& state) {
    Window& w = shared();
    w.window->setProgramDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin"));
    auto* pages = qobject_cast<QTabWidget*>(w.window->control("PageControl1"));
    qobject_cast<QPushButton*>(w.window->control("B_Obl_DNZ"))->click();
    pages->setCurrentIndex(3);
    qobject_cast<QPushButton*>(w.window->control("B_OblNapr"))->click();
    QApplication::processEvents();
    for (auto _ : state) {
        w.window->generateReport();
        kretos::gui::ReportPreview* preview = w.window->preview();
        if (!preview) {
            state.SkipWithError("no preview");
            break;
        }
        preview->repaint();
        preview->view()->grab(); // the page itself rendered into pixels
        state.PauseTiming();
        delete preview;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GenerateReportToPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
