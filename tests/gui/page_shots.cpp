// Renders the window at 1920 x 1080 with each of its four pages shown, after "OBLICZ" on the
// pipe and the stress pages, into <folder>/page0.png .. page3.png (and the about panel into
// about.png, the report panel into report_panel.png, the report's preview at 1920 x 1080 and
// 1366 x 768 into preview_1920.png and preview_1366.png, its second page into
// preview_page2.png, the sensitivity analysis window into sensitivity.png and its charts as
// "Zapisz wykres PNG" writes them into sensitivity_chart.png, the comparison of three variants
// into variants.png, the pilot hole's window into pilot_plan.png and pilot_check.png), for a
// look at the layout.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/events.h"
#include "main_window.h"
#include "pilot/pilot.h"
#include "pilot_window.h"
#include "report/report_objects.h"
#include "report_preview.h"
#include "sensitivity_window.h"
#include "variants_window.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(folder);

    kretos::App app;
    kretos::gui::MainWindow window(app);
    window.resize(1920, 1080);
    window.show();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) return 1;

    auto* pages = qobject_cast<QTabWidget*>(window.control("PageControl1"));
    qobject_cast<QPushButton*>(window.control("B_Obl_DNZ"))->click();
    for (int i : {0, 1, 2, 3}) {
        pages->setCurrentIndex(i);
        if (i == 3) qobject_cast<QPushButton*>(window.control("B_OblNapr"))->click();
        QApplication::processEvents();
        if (!window.grab().save(folder + QStringLiteral("/page%1.png").arg(i))) return 1;
    }
    pages->setCurrentIndex(2);
    window.findChild<QAction*>(QStringLiteral("Pom_Oprogramie"))->trigger();
    QApplication::processEvents();
    if (!window.grab().save(folder + QStringLiteral("/about.png"))) return 1;
    window.runEvent([&app] { kretos::L_ZamknijOprogClick(app); });
    pages->setCurrentIndex(0);
    window.runEvent([&app] { kretos::R_SkladRapClick(app); });
    QApplication::processEvents();
    if (!window.grab().save(folder + QStringLiteral("/report_panel.png"))) return 1;

    window.setProgramDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin"));
    window.generateReport();
    QApplication::processEvents();
    kretos::gui::ReportPreview* preview = window.preview();
    if (!preview) return 1;
    for (QSize size : {QSize(1920, 1080), QSize(1366, 768)}) {
        preview->resize(size);
        preview->setZoomPercent(100);
        QApplication::processEvents();
        if (!preview->grab().save(folder + QStringLiteral("/preview_%1.png").arg(size.width())))
            return 1;
    }
    // The data and results page, as the README shows it.
    preview->goToPage(2);
    QApplication::processEvents();
    if (!preview->grab().save(folder + QStringLiteral("/preview_page2.png"))) return 1;

    // The sensitivity analysis window, with both ballast choices, into sensitivity.png.
    app.sensitivity.columns = {kretos::SensitivityParameter::FluidWeight, 11, 15, 1};
    app.sensitivity.otherBallast = true;
    window.openSensitivityWindow();
    kretos::gui::SensitivityWindow* analysis = window.sensitivityWindow();
    if (!analysis) return 1;
    analysis->resize(1280, 900);
    analysis->recompute();
    QApplication::processEvents();
    if (!analysis->grab().save(folder + QStringLiteral("/sensitivity.png"))) return 1;

    // The export, its file name answered without a dialog.
    struct ExportName : kretos::NoDialogs {
        std::string path;
        std::optional<std::string> saveFileName(const kretos::FileDialogRequest&) override {
            return path;
        }
    } name;
    name.path = (folder + QStringLiteral("/sensitivity_chart.png")).toStdString();
    kretos::Dialogs* dialogs = app.dialogs;
    app.dialogs = &name;
    const bool saved = analysis->savePng();
    app.dialogs = dialogs;
    if (!saved) return 1;
    analysis->close();

    // Three variants of a river crossing with a DN 300 pipe: the base, a deeper bottom, and a
    // thicker ballasted pipe on a longer, flatter bore.
    using W = kretos::WindowState;
    const std::vector<
        std::pair<std::string, std::vector<std::pair<kretos::Control W::*, const char*>>>>
        variants = {
            {"Podstawowy", {}},
            {"Głębsze dno", {{&W::LE_Traj_Hwe, "15,0"}, {&W::LE_Traj_Hwy, "14,0"}}},
            {"Grubsza ścianka, balast",
             {{&W::LE_GrS, "10,0"}, {&W::LE_Traj_L, "300,0"}, {&W::LE_Traj_alfa, "10,0"}}},
        };
    for (const auto& [title, texts] : variants) {
        kretos::App v;
        v.w.LE_Dz.text = "323,9";
        v.w.LE_GrS.text = "7,1";
        v.w.LE_Traj_L.text = "260,0";
        v.w.LE_prostyL5.text = "30,0";
        v.w.LE_prostyL1.text = "25,0";
        v.w.LE_Traj_alfa.text = "12,0";
        v.w.LE_Traj_beta.text = "10,0";
        v.w.LE_Traj_Hwy.text = "11,0";
        for (const auto& [field, text] : texts)
            (v.w.*field).text = text;
        if (title == "Grubsza ścianka, balast") v.w.CB_balast.itemIndex = 1;
        app.variants.variants.push_back(kretos::variantFromWindow(v, title));
    }
    window.openVariantsWindow();
    kretos::gui::VariantsWindow* comparison = window.variantsWindow();
    if (!comparison) return 1;
    comparison->resize(1400, 1000);
    comparison->recompute();
    QApplication::processEvents();
    if (!comparison->grab().save(folder + QStringLiteral("/variants.png"))) return 1;
    comparison->close();

    // The pilot hole's window, both tabs, with a survey that turns too sharply after ED was
    // left late, into pilot_plan.png and pilot_check.png.
    const kretos::PilotPlan plan = kretos::computePilot(app).plan;
    for (size_t i = 0; i < plan.rows.size(); ++i) {
        double pitch = plan.rows[i].pitchPercent;
        if (i == 3 || i == 4) pitch = plan.rows[2].pitchPercent;
        if (i == 5) pitch = -2.0;
        app.pilot.survey.push_back({plan.rows[i].md, pitch});
    }
    window.openPilotWindow();
    kretos::gui::PilotWindow* pilot = window.pilotWindow();
    if (!pilot) return 1;
    pilot->resize(1200, 860);
    pilot->recompute();
    QApplication::processEvents();
    if (!pilot->grab().save(folder + QStringLiteral("/pilot_plan.png"))) return 1;
    pilot->tabs()->setCurrentIndex(1);
    QApplication::processEvents();
    return pilot->grab().save(folder + QStringLiteral("/pilot_check.png")) ? 0 : 1;
}
