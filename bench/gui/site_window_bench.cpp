// The site window's probe on a 1500 m bore, offscreen: one move of the probe with everything it
// redraws (goal: under 50 ms at every scale), at 1:250 with a tenfold vertical scale, where the
// picture is 22 700 px wide, and at 1:1000.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "main_window.h"
#include "site_window.h"
#include "trajectory/trajectory.h"

namespace {

using kretos::gui::MainWindow;
using kretos::gui::SiteWindow;

struct Site {
    kretos::App app;
    std::unique_ptr<MainWindow> window;
    SiteWindow* site = nullptr;
    Site() : window(std::make_unique<MainWindow>(app)) {
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) std::abort();
        auto* length = qobject_cast<QLineEdit*>(window->control("LE_Traj_L"));
        length->setText(QStringLiteral("1500,0"));
        window->runEvent([this] { kretos::RysujTraj(app); });
        window->openSiteWindow();
        site = window->siteWindow();
        site->resize(1400, 800);
        // A surveyed river bed along the whole bore, a point every 5 m.
        std::string rows;
        for (int i = 1; i < 300; ++i)
            rows += std::to_string(i * 5) + ";" + std::to_string(i % 40 < 20 ? -1 : 1) + "\n";
        if (!site->pasteRows(rows) || !site->apply()) std::abort();
        QApplication::processEvents();
    }
    void scale(int scaleIndex, int exaggerationIndex) {
        site->findChild<QComboBox*>("CB_SkalaPozioma")->setCurrentIndex(scaleIndex);
        site->findChild<QComboBox*>("CB_Przewyzszenie")->setCurrentIndex(exaggerationIndex);
        QApplication::processEvents();
        if (!site->report().valid) std::abort();
    }
};

Site& shared() {
    static Site s;
    return s;
}

// One probe move: the slider, the label and the probe's line repainted over the picture.
void probeMoves(benchmark::State& state, int scaleIndex, int exaggerationIndex) {
    Site& s = shared();
    s.scale(scaleIndex, exaggerationIndex);
    state.counters["scale"] = s.site->paintedScale();
    state.counters["width_px"] = s.site->picture().width;
    int i = 0;
    for (auto _ : state) {
        s.site->setProbe(100.0 + (i++ % 100) * 13.0);
        QApplication::processEvents();
    }
}

void BM_SiteProbe_1to250_10x(benchmark::State& state) {
    probeMoves(state, 0, 3);
}
void BM_SiteProbe_1to1000_5x(benchmark::State& state) {
    probeMoves(state, 2, 2);
}
// Choosing the scale: the picture drawn anew at 1:250 and 10x, and its visible part painted.
void BM_SiteScale_1to250_10x(benchmark::State& state) {
    Site& s = shared();
    int i = 0;
    for (auto _ : state)
        s.scale(i++ % 2 ? 0 : 1, 3);
}
BENCHMARK(BM_SiteProbe_1to250_10x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiteProbe_1to1000_5x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SiteScale_1to250_10x)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
