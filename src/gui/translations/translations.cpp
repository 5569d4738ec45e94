#include "translations.h"

#include "po_translator.h"

#include <QCoreApplication>
#include <QDir>
#include <QLoggingCategory>

namespace kretos::gui {
namespace {
// Which catalogue files were applied or skipped; silent unless enabled, e.g. with
// QT_LOGGING_RULES="kretos.lang.debug=true" (the installation test reads it).
Q_LOGGING_CATEGORY(lcLang, "kretos.lang", QtWarningMsg)
} // namespace

void installCatalogues(QCoreApplication& app, const QString& langDir) {
    // Installed later means consulted first, so the toolkit catalogue has the last word.
    const QDir dir(langDir);
    installCatalogue(app, dir.filePath(QStringLiteral("LR_Const.pl.po")));
    installCatalogue(app, dir.filePath(QStringLiteral("lclstrconsts.pl.po")));
}

bool installCatalogue(QCoreApplication& app, const QString& path) {
    auto* translator = new PoTranslator(&app);
    if (!translator->loadCatalogue(path) || !QCoreApplication::installTranslator(translator)) {
        qCDebug(lcLang, "skipped %s", qUtf8Printable(path));
        delete translator;
        return false;
    }
    qCDebug(lcLang, "applied %s", qUtf8Printable(path));
    return true;
}

QString errorBoxText(const QString& message) {
    QString text = message;
    if (!text.endsWith(u'.')) text += u'.';
    text += QStringLiteral("\n\n");
    text +=
        QCoreApplication::translate("LCLStrConsts", "Press OK to ignore and risk data corruption.");
    text += u'\n';
    text += QCoreApplication::translate("LCLStrConsts", "Press Abort to kill the program.");
    return text;
}

} // namespace kretos::gui
