// Renders the window at 1920 x 1080 with each of its four pages shown, after "OBLICZ" on the
// pipe and the stress pages, into <folder>/page0.png .. page3.png (and the about panel into
// about.png, the report panel into report_panel.png), for a look at the layout.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/app.h"
#include "app/events.h"
#include "main_window.h"
#include "report/report_objects.h"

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
    return window.grab().save(folder + QStringLiteral("/report_panel.png")) ? 0 : 1;
}
