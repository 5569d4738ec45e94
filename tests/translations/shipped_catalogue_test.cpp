// The catalogues that ship in Lang: well-formed, complete for the texts the program shows, and
// consistent with their source texts (accelerators, placeholders, line breaks).
#include "po_reader.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include "qt_print.h"

#include <gtest/gtest.h>

namespace kretos::gui {
namespace {

// ASSERT cannot be used in a function that returns a value, so a failed read is reported here and
// an empty catalogue returned. The caller carries on without touching an empty optional.
PoCatalogue shipped(const char* name) {
    const std::optional<PoCatalogue> c =
        readPoCatalogue(QDir(KRETOS_TEST_LANG_DIR).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(c.has_value()) << name;
    return c.value_or(PoCatalogue{});
}

// Sorted, so a translation may change the order of its placeholders but not drop, add or repeat
// one: "%1 of %2" and "%2 z %1" both give %1, %2. \d+ takes all the digits, so %10 is not mistaken
// for %1.
QStringList placeholders(const QString& text) {
    static const QRegularExpression re(QStringLiteral("%(\\d+|n|d|s)"));
    QStringList found;
    for (const QRegularExpressionMatch& m : re.globalMatch(text))
        found.append(m.captured());
    found.sort();
    return found;
}

TEST(ShippedCatalogues, AreWellFormedAndConsistent) {
    for (const char* name : {"LR_Const.pl.po", "lclstrconsts.pl.po"}) {
        const PoCatalogue c = shipped(name);
        EXPECT_EQ(c.malformedEntries, 0) << name;
        EXPECT_TRUE(c.header.contains(u"charset=UTF-8")) << name;
        EXPECT_TRUE(c.header.contains(u"Language: pl")) << name;
        QSet<QString> keys;
        for (const PoMessage& m : c.messages) {
            // Names the file and the message in each failure, as the loop goes over many of them.
            const std::string where =
                std::string(name) + ": " + m.context.toStdString() + " / " + m.source.toStdString();
            // Stricter than the reader, which accepts entries without a context.
            EXPECT_FALSE(m.context.isEmpty()) << where;
            // U+0004 is the separator gettext itself puts between context and source. A printable
            // one such as '|' could make two different pairs look alike, because contexts may
            // contain it.
            EXPECT_FALSE(keys.contains(m.context + u'\x04' + m.source)) << "duplicate " << where;
            keys.insert(m.context + u'\x04' + m.source);
            // '&' marks the accelerator key, so a text with one needs a translation with one. An
            // escaped "&&" counts as two on both sides.
            EXPECT_EQ(m.source.count(u'&'), m.translation.count(u'&')) << where;
            EXPECT_EQ(m.source.count(u'\n'), m.translation.count(u'\n')) << where;
            EXPECT_EQ(placeholders(m.source), placeholders(m.translation)) << where;
            // A trailing blank matters where the program puts something after the text, and it is
            // easily lost in translating.
            EXPECT_EQ(m.source.endsWith(u' '), m.translation.endsWith(u' ')) << where;
        }
        // With no messages the loop above would check nothing and pass, so a minimum number is
        // asked for.
        EXPECT_GE(c.messages.size(), 5) << name;
    }
}

TEST(ShippedCatalogues, CarryEveryTextTheProgramShows) {
    const PoCatalogue c = shipped("lclstrconsts.pl.po");
    QSet<QString> keys;
    // Keys have the form "context|source", as in the list below. They are compared exactly, so
    // "OK" and "&OK" are two texts and each needs its own entry.
    for (const PoMessage& m : c.messages)
        keys.insert(m.context + u'|' + m.source);

    QStringList required = {
        "LCLStrConsts|Press OK to ignore and risk data corruption.",
        "LCLStrConsts|Press Abort to kill the program.",
        "QMessageBox|Show Details...",
        "QMessageBox|Hide Details...",
    };
    // Each label is required under both theme contexts, 26 labels twice. The translator would fall
    // back to the source alone, but then the wording of another context could answer, as for
    // "Open", which is also in QFileDialog.
    for (const char* theme : {"QPlatformTheme", "QGnomeTheme"})
        for (const char* button : {"OK",
                                   "&OK",
                                   "Cancel",
                                   "&Cancel",
                                   "Yes",
                                   "&Yes",
                                   "No",
                                   "&No",
                                   "Abort",
                                   "&Abort",
                                   "Retry",
                                   "Ignore",
                                   "Close",
                                   "&Close",
                                   "Save",
                                   "&Save",
                                   "Open",
                                   "Apply",
                                   "Reset",
                                   "Help",
                                   "Discard",
                                   "Yes to &All",
                                   "N&o to All",
                                   "Save All",
                                   "Restore Defaults",
                                   "Close without Saving"})
            required.append(QString::fromLatin1(theme) + u'|' + QString::fromLatin1(button));
    // The reader has already turned escapes into characters, so the \n in the question about
    // replacing a file is a real line break here as well.
    for (const char* text : {"Look in:",
                             "File &name:",
                             "Files of type:",
                             "&Open",
                             "&Save",
                             "Cancel",
                             "Back",
                             "Forward",
                             "Parent Directory",
                             "Create New Folder",
                             "List View",
                             "Detail View",
                             "Open",
                             "Save As",
                             "%1 already exists.\nDo you want to replace it?",
                             "All Files (*)",
                             "Directory:",
                             "Find Directory",
                             "Recent Places",
                             "New Folder",
                             "&New Folder",
                             "&Rename",
                             "&Delete",
                             "Show &hidden files"})
        required.append(QStringLiteral("QFileDialog|") + QString::fromUtf8(text));
    for (const char* text : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"})
        required.append(QStringLiteral("QLineEdit|") + QString::fromLatin1(text));

    // EXPECT and not ASSERT, so that one run lists all the missing texts.
    for (const QString& key : required)
        EXPECT_TRUE(keys.contains(key)) << key.toStdString();
}

} // namespace
} // namespace kretos::gui
