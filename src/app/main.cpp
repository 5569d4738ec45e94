// KRETOS: the regional separators, the toolkit's Polish texts, the window opened maximized.
#include <QApplication>
#include <QDir>
#include <QLocale>

#include "app/app.h"
#include "main_window.h"
#include "translations.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("KRETOS"));

    kretos::App app;
    // The separators of the user's regional settings, for the whole run.
    const QLocale locale = QLocale::system();
    app.fmt.decimalSeparator = locale.decimalPoint().toStdString();
    app.fmt.thousandsSeparator = locale.groupSeparator().toStdString();

    kretos::gui::installCatalogues(application, QCoreApplication::applicationDirPath() +
                                                    QStringLiteral("/Lang"));

    kretos::gui::MainWindow window(app);
    window.showMaximized();
    return QApplication::exec();
}
