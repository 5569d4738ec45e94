#include "translations.h"

#include "po_translator.h"

#include <QCoreApplication>
#include <QDir>

namespace kretos::gui {

void installCatalogues(QCoreApplication& app, const QString& langDir) {
    // Installed later means consulted first, so the toolkit catalogue has the last word.
    const QDir dir(langDir);
    installCatalogue(app, dir.filePath(QStringLiteral("LR_Const.pl.po")));
    installCatalogue(app, dir.filePath(QStringLiteral("lclstrconsts.pl.po")));
}

bool installCatalogue(QCoreApplication& app, const QString& path) {
    auto* translator = new PoTranslator(&app);
    if (!translator->loadCatalogue(path) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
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
