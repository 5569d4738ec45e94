#pragma once

// Polish texts for the toolkit's own buttons, dialogs and menus, and the text of the top-level
// error box.

#include <QString>

class QCoreApplication;

namespace kretos::gui {

// Applies "LR_Const.pl.po" and then "lclstrconsts.pl.po" from langDir to the application's
// translations, whatever the system language is. A catalogue that is missing, unreadable or not
// a catalogue is skipped without a message. The translators are owned by app.
void installCatalogues(QCoreApplication& app, const QString& langDir);

// Applies one catalogue file; returns whether it was applied.
bool installCatalogue(QCoreApplication& app, const QString& path);

// The text of the top-level error box: the message, a full stop added when it does not end with
// one, an empty line, then the two toolkit lines about OK and Abort (Polish once the catalogue
// "lclstrconsts.pl.po" is installed).
QString errorBoxText(const QString& message);

} // namespace kretos::gui
