/*
 * Checks how translation catalogues get installed on the application object and how the error box
 * text follows them. Each test writes catalogue files into its own temporary folder, calls
 * installCatalogues on that folder, then looks at the outcome through QCoreApplication::translate
 * and the number of PoTranslator children of qApp. Installed translators are state of the whole
 * process, so they are deleted after each test; otherwise one test's texts would answer in the
 * next.
 */
#include "po_translator.h"
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_print.h"

#include <gtest/gtest.h>

namespace kretos::gui {
namespace {

class InstallCatalogues : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    // Deleting a translator also uninstalls it (Qt's own catalogue too).
    void TearDown() override { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    // A failed ASSERT here leaves only this helper, not the calling test. The file is closed when
    // f goes out of scope, so its bytes are on disk before installCatalogues reads them.
    void write(const QString& name, const QByteArray& data) {
        QFile f(dir_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // The entry with the empty msgid is the PO header, which names the character set; the blank
    // line after it separates it from the entries.
    static QByteArray catalogue(const QByteArray& entries) {
        return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n" + entries;
    }
    // Counts PoTranslator objects only, so a plain QTranslator with Qt's own texts does not change
    // the number.
    static int installed() { return int(qApp->findChildren<PoTranslator*>().size()); }
    // translate() hands back the source text when no translator answers, so an English result
    // means that nothing was found.
    static QString tr(const char* context, const char* source) {
        return QCoreApplication::translate(context, source);
    }

    QTemporaryDir dir_;
};

TEST_F(InstallCatalogues, AppliesBothAndTheToolkitCatalogueWins) {
    // "Both" stands in the two files with different translations, so the answer tells which
    // catalogue is asked first. "Preview" is in this file only and shows that a text unknown to
    // the first catalogue still reaches the second.
    write("LR_Const.pl.po",
          catalogue("msgctxt \"LR_Const\"\nmsgid \"Preview\"\nmsgstr \"Podgląd\"\n\n"
                    "msgctxt \"T\"\nmsgid \"Both\"\nmsgstr \"z raportu\"\n"));
    write("lclstrconsts.pl.po", catalogue("msgctxt \"T\"\nmsgid \"Both\"\nmsgstr \"z LCL\"\n"));
    installCatalogues(*qApp, dir_.path());
    EXPECT_EQ(installed(), 2);
    EXPECT_EQ(tr("LR_Const", "Preview"), QString("Podgląd"));
    EXPECT_EQ(tr("T", "Both"), QString("z LCL"));
}

TEST_F(InstallCatalogues, MissingFolderOrFilesAreSkippedSilently) {
    installCatalogues(*qApp, dir_.filePath("no such folder"));
    installCatalogues(*qApp, dir_.path()); // the folder exists but is empty
    EXPECT_EQ(installed(), 0);
    EXPECT_EQ(tr("LCLStrConsts", "Press Abort to kill the program."),
              QString("Press Abort to kill the program."));
}

// Qt's own Polish texts (print and page set-up dialogs, print preview) lie beneath ours.
TEST_F(InstallCatalogues, QtsOwnPolishTextsLieBeneathOurs) {
    write("lclstrconsts.pl.po",
          catalogue("msgctxt \"QPrintDialog\"\nmsgid \"Print\"\nmsgstr \"Wydruk\"\n"));
    installCatalogues(*qApp, dir_.path());
    EXPECT_EQ(tr("QPrintDialog", "Print"), QString("Wydruk"));
    // The catalogue written above has no such entry, so this answer has to come from Qt's own
    // Polish texts, while "Print" shows ours taking precedence.
    EXPECT_EQ(tr("QPageSetupWidget", "Portrait"), QString("Portret"));
    EXPECT_EQ(tr("QPrintPreviewDialog", "Page Setup"), QString("Ustawienia strony"));
}

TEST_F(InstallCatalogues, GarbageIsSkippedAndTheOtherCatalogueStillApplies) {
    // The length is passed because the data holds NUL bytes, at which the constructor would
    // otherwise stop: 8 bytes up to the second line feed, 4 more up to the carriage return, 4
    // letters, 16 in all.
    write("lclstrconsts.pl.po", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    write("LR_Const.pl.po",
          catalogue("msgctxt \"LR_Const\"\nmsgid \"Print\"\nmsgstr \"Drukuj\"\n"));
    installCatalogues(*qApp, dir_.path());
    EXPECT_EQ(installed(), 1);
    EXPECT_EQ(tr("LR_Const", "Print"), QString("Drukuj"));

    // A folder where a catalogue file should be, and a catalogue with nothing translated.
    TearDown();
    // The TearDown() call above removes the translator of the first half, so the count below
    // starts from zero. The file has to go first, as mkdir fails while its name is taken.
    ASSERT_TRUE(QDir(dir_.path()).remove("lclstrconsts.pl.po"));
    ASSERT_TRUE(QDir(dir_.path()).mkdir("lclstrconsts.pl.po"));
    write("LR_Const.pl.po", catalogue("msgid \"Print\"\nmsgstr \"\"\n"));
    installCatalogues(*qApp, dir_.path());
    EXPECT_EQ(installed(), 0);
}

// The error box of the top-level handler, in English before the catalogues are applied and in
// Polish after.
TEST_F(InstallCatalogues, ErrorBoxText) {
    struct Case {
        QString message;
        QString english;
        QString polish;
    };
    const QString en = "\n\nPress OK to ignore and risk data corruption.\n"
                       "Press Abort to kill the program.";
    const QString pl = "\n\nNaciśnij OK, aby zignorować błąd, ryzykując uszkodzenie danych.\n"
                       "Naciśnij Przerwij, aby zakończyć program.";
    // A full stop is added unless the message already ends with one. Only the very last character
    // counts: "Ends with a blank. " ends with a space, so it becomes "Ends with a blank. .".
    const Case cases[] = {
        {"\"abc\" is an invalid float", "\"abc\" is an invalid float." + en,
         "\"abc\" is an invalid float." + pl},
        {"Floating point division by zero.", "Floating point division by zero." + en,
         "Floating point division by zero." + pl},
        {"Ends with a blank. ", "Ends with a blank. ." + en, "Ends with a blank. ." + pl},
    };
    for (const Case& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.english);
    installCatalogues(*qApp, KRETOS_TEST_LANG_DIR);
    // Stops here if either catalogue failed to install, since every Polish comparison below would
    // then fail for that one reason.
    ASSERT_EQ(installed(), 2);
    for (const Case& c : cases)
        EXPECT_EQ(errorBoxText(c.message), c.polish);
}

} // namespace
} // namespace kretos::gui
