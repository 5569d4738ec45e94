// KRETOS: the regional separators, the toolkit's Polish texts, the window opened maximized,
// and the project file named on the command line (a double-clicked .krt file) opened in it.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStringList>
#include <QTimer>

#include "app/app.h"
#include "bundled_fonts.h"
#include "main_window.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KRETOS"));
    // The window belongs to the desktop entry kretos.desktop (its name and icon in the dock).
    QApplication::setDesktopFileName(QStringLiteral("kretos"));

    kretos::App app;
    // The separators of the user's regional settings, for the whole run.
    const QLocale locale = QLocale::system();
    app.fmt.decimalSeparator = locale.decimalPoint().toStdString();
    app.fmt.thousandsSeparator = locale.groupSeparator().toStdString();

    // The program folder is that of the real executable (links such as bin/kretos resolved), so
    // "Lang", "Pomoc" and "Raport" are found however the program was started.
    kretos::gui::installCatalogues(application, QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/Lang"));

    kretos::useBundledFonts();

    kretos::gui::MainWindow window(app);
    window.showMaximized();
    // "kretos PLIK.krt" opens the file as "Otwórz projekt" would, once the window is up.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openProjectFile(path); });
    }
    return QApplication::exec();
}
