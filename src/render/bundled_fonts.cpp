/*
 * All the work sits in one call_once, so canvasFont can call this for each font without the folder
 * being read again.
 */
#include "bundled_fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <mutex>

namespace kretos {

void useBundledFonts() {
    static std::once_flag once;
    std::call_once(once, [] {
        const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/Fonts"));
        // A missing folder gives an empty list, leaving just the substitution.
        for (const QString& name : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files))
            QFontDatabase::addApplicationFont(fonts.filePath(name));
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    });
}

} // namespace kretos
