/*
 * Checks how PoTranslator looks texts up and how it loads files. Lookup runs on a catalogue built
 * in memory, so the order and contexts of the messages are under the test's control. Loading uses
 * real files and shows that a failed load leaves the earlier messages in place. A null string as
 * the answer means "not known here", which lets Qt go on to the next translator.
 */
#include "po_translator.h"

#include <QFile>
#include <QTemporaryDir>

#include "qt_print.h"

#include <gtest/gtest.h>

namespace kretos::gui {
namespace {

// Lookup needs the messages only; the other fields keep their defaults.
PoCatalogue catalogue(const QList<PoMessage>& messages) {
    PoCatalogue c;
    c.messages = messages;
    return c;
}

TEST(PoTranslator, AnswersByContextThenBySourceAlone) {
    PoTranslator t;
    EXPECT_TRUE(t.isEmpty());
    // The order matters: for a context that is not listed, the first message with the same source
    // answers, so "Open" gives "Otwórz plik" and not "Otwórz".
    t.setCatalogue(catalogue({
        {"QFileDialog", "Open", "Otwórz plik"},
        {"QPlatformTheme", "Open", "Otwórz"},
        {"QFileSystemModel|All other platforms", "Type", "Typ"},
        {"QFileSystemModel", "Type", "Rodzaj"},
        {"", "Close", "Zamknij"},
        {"Other", "Close", "Zakończ"},
    }));
    EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(t.messageCount(), 6);

    struct Case {
        const char* context;
        const char* source;
        const char* disambiguation;
        QString expected; // null: no answer, the caller keeps the source text
    };
    // A disambiguation is looked up as "context|disambiguation" first: "All other platforms" finds
    // "Typ". No entry exists for "Match OS X Finder", so the plain context answers with "Rodzaj",
    // although "Typ" comes earlier in the list.
    const Case cases[] = {
        {"QFileDialog", "Open", nullptr, "Otwórz plik"},
        {"QPlatformTheme", "Open", nullptr, "Otwórz"},
        {"QGnomeTheme", "Open", nullptr, "Otwórz plik"}, // unknown context: first by source
        {nullptr, "Open", nullptr, "Otwórz plik"},
        {"QFileSystemModel", "Type", "All other platforms", "Typ"},
        {"QFileSystemModel", "Type", "Match OS X Finder", "Rodzaj"},
        {"QFileSystemModel", "Type", nullptr, "Rodzaj"},
        {"Other", "Close", nullptr, "Zakończ"},
        {"QMessageBox", "Close", nullptr, "Zamknij"},
        {"QFileDialog", "Save", nullptr, QString()},
        {"QFileDialog", "", nullptr, QString()},
        {"QFileDialog", nullptr, nullptr, QString()},
    };
    for (const Case& c : cases) {
        const QString answer = t.translate(c.context, c.source, c.disambiguation);
        EXPECT_EQ(answer, c.expected) << (c.source ? c.source : "(null)");
        // Checked separately because QString treats null and empty as equal, while only null means
        // that there is no answer.
        EXPECT_EQ(answer.isNull(), c.expected.isNull());
    }
    // The plural count does not matter: the first form answers.
    EXPECT_EQ(t.translate("QFileDialog", "Open", nullptr, 5), QString("Otwórz plik"));
}

TEST(PoTranslator, KeepsItsMessagesWhenAFileCannotBeLoaded) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.po");
    const QString garbage = dir.filePath("garbage.po");
    {
        // The inner scope closes both files, and so writes out their buffers, before the
        // translator opens them.
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                "msgctxt \"C\"\nmsgid \"Yes\"\nmsgstr \"Tak\"\n");
        QFile g(garbage);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        // The literal is split after \x7f because E is a hex digit and would be read as part of
        // the escape. The length is given since write() would otherwise stop at the first NUL.
        g.write("\x7f"
                "ELF\x02\x01\x01\0\0\0garbage",
                16);
    }

    PoTranslator t;
    ASSERT_TRUE(t.loadCatalogue(good));
    // Three kinds of failure: content that is no catalogue, a file that does not exist, and a
    // folder in place of a file. The good translation is asked for again after each of them.
    for (const QString& bad : {garbage, dir.filePath("missing.po"), dir.path()}) {
        EXPECT_FALSE(t.loadCatalogue(bad)) << bad.toStdString();
        EXPECT_EQ(t.translate("C", "Yes"), QString("Tak"));
    }
}

} // namespace
} // namespace kretos::gui
