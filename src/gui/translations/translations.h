#pragma once

// Polish texts for the toolkit's own buttons, dialogs and menus, and the text of the top-level
// error box.

#include <QString>

class QCoreApplication;

namespace kretos::gui {

// Applies Qt's own Polish catalogue (qtbase_pl.qm, for the print, page set-up and other
// dialogs of the toolkit), then "LR_Const.pl.po" and then "lclstrconsts.pl.po" from langDir to
// the application's translations, whatever the system language is; each later one is
// consulted first. A catalogue that is missing, unreadable or not
// a catalogue is skipped without a message. The translators are owned by app.
void installCatalogues(QCoreApplication& app, const QString& langDir);

// Applies Qt's own Polish catalogue from Qt's translations folder; false when it is missing.
bool installQtCatalogue(QCoreApplication& app);

// Applies one catalogue file; returns whether it was applied.
bool installCatalogue(QCoreApplication& app, const QString& path);

// The text of the top-level error box: the message, a full stop added when it does not end with
// one, an empty line, then the two toolkit lines about OK and Abort (Polish once the catalogue
// "lclstrconsts.pl.po" is installed).
QString errorBoxText(const QString& message);

} // namespace kretos::gui
