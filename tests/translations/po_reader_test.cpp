/*
 * Feeds byte arrays to parsePoCatalogue and checks what comes back: nothing at all for input that
 * is not a catalogue, otherwise the header, the usable messages and a count of malformed entries.
 * Hand-written inputs are compared with exact results. Random and damaged inputs have no known
 * result, so for them expectSane checks only the rules that any returned catalogue must keep.
 */
#include "po_reader.h"

#include <QByteArray>

#include "qt_print.h"

#include <gtest/gtest.h>

#include <random>

namespace kretos::gui {
namespace {

// Flattens each message to context, source and translation, so that one comparison covers the
// content, number and order of the messages.
QList<QStringList> messagesOf(const PoCatalogue& c) {
    QList<QStringList> out;
    for (const PoMessage& m : c.messages)
        out.append({m.context, m.source, m.translation});
    return out;
}

TEST(PoReader, ReadsTrickyEntries) {
    // A comment line directly follows the byte-order mark: unless the mark is skipped, that line
    // does not start with '#' and is no longer a comment.
    const QByteArray data = "\xEF\xBB\xBF" // byte-order mark
                            "# translator comment\n"
                            "msgid \"\"\n"
                            "msgstr \"\"\n"
                            "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                            "\"Language: pl\\n\"\n"
                            "\n"
                            "#. extracted comment\n"
                            "#: file.cpp:12\n"
                            "#, c-format\n"
                            "msgctxt \"Dialog\"\n"
                            "msgid \"Open\"\n"
                            "msgstr \"Otwórz\"\n"
                            "\n"
                            "msgid \"\"\n"
                            "\"Two \"\n"
                            "\"lines\\n\"\n"
                            "\"and a \\\"quote\\\", a \\\\ and a\\ttab\"\n"
                            "msgstr \"Dwie \" \n"
                            "  \"linie\\n\"\n"
                            "\"i \\\"cudzysłów\\\", \\\\ oraz\\ttab\"\n"
                            "\n"
                            "#, fuzzy, c-format\n"
                            "msgid \"Fuzzy\"\n"
                            "msgstr \"Niepewne\"\n"
                            "\n"
                            "msgid \"Untranslated\"\n"
                            "msgstr \"\"\n"
                            "\n"
                            "msgid \"%n file\"\n"
                            "msgid_plural \"%n files\"\n"
                            "msgstr[0] \"%n plik\"\n"
                            "msgstr[1] \"%n pliki\"\n"
                            "msgstr[2] \"%n plików\"\n"
                            "\n"
                            "#~ msgid \"Obsolete\"\n"
                            "#~ msgstr \"Przestarzałe\"\n"
                            "\n"
                            "#| msgid \"Previous\"\n"
                            "msgctxt \"A\"\n"
                            "msgid \"Same\"\n"
                            "msgstr \"Jedno\"\n"
                            "msgctxt \"B\"\r\n" // no blank line between entries, CR LF ends
                            "msgid \"Same\"\r\n"
                            "msgstr \"Drugie\"\r\n"
                            "msgid \"\\101\\x42\\r\\a\"\n" // octal and hex escapes
                            "msgstr \"ok\"";               // no final line break

    const std::optional<PoCatalogue> c = parsePoCatalogue(data);
    ASSERT_TRUE(c.has_value());
    // The fuzzy, untranslated and obsolete entries are missing from the expected messages, yet
    // they are valid PO syntax and so do not count as malformed.
    EXPECT_EQ(c->malformedEntries, 0);
    // The header is the translation of the empty msgid, with its quoted lines joined and \n turned
    // into a real line break.
    EXPECT_TRUE(c->header.contains(u"Language: pl\n"));
    // An entry without msgctxt gets an empty context, and a plural entry keeps its singular source
    // and msgstr[0] only. In the last entry octal 101 is 65, "A", and hex 42 is 66, "B". "Same"
    // appears twice because the contexts differ.
    const QList<QStringList> expected = {
        {"Dialog", "Open", QString::fromUtf8("Otwórz")},
        {"", "Two lines\nand a \"quote\", a \\ and a\ttab",
         QString::fromUtf8("Dwie linie\ni \"cudzysłów\", \\ oraz\ttab")},
        {"", "%n file", "%n plik"},
        {"A", "Same", "Jedno"},
        {"B", "Same", "Drugie"},
        {"", "AB\r\a", "ok"},
    };
    EXPECT_EQ(messagesOf(*c), expected);
}

// Each block between blank lines has one kind of damage, and the last one is sound. A reader that
// lost its place after an error would also lose "Good" or count wrongly.
TEST(PoReader, DropsMalformedEntriesAndKeepsTheRest) {
    const QByteArray data = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                            "msgid \"unterminated\nmsgstr \"x\"\n\n"
                            "msgid \"bad escape \\q\"\nmsgstr \"x\"\n\n"
                            "msgstr \"translation first\"\nmsgid \"x\"\n\n"
                            "\"stray continuation\"\n\n"
                            "msgid \"two\"\nmsgstr \"a\"\nmsgstr \"b\"\n\n"
                            "msgid \"glued\"\nmsgstrx \"a\"\n\n"
                            "msgid \"trailing\" junk\nmsgstr \"a\"\n\n"
                            "msgid \"no translation line\"\n\n"
                            "msgid \"nul escape\"\nmsgstr \"a\\0b\"\n\n"
                            "msgid \"plural\"\nmsgid_plural \"plurals\"\nmsgstr \"plain\"\n\n"
                            "msgid \"Good\"\nmsgstr \"Dobre\"\n";
    const std::optional<PoCatalogue> c = parsePoCatalogue(data);
    ASSERT_TRUE(c.has_value());
    // Ten damaged blocks give ten, so the count goes by entry and not by line: "translation first"
    // has its msgstr too early and its msgid without a translation, but adds only one.
    EXPECT_EQ(c->malformedEntries, 10);
    EXPECT_EQ(messagesOf(*c), (QList<QStringList>{{"", "Good", "Dobre"}}));
}

TEST(PoReader, DecodesLatin1WhenTheHeaderSaysSo) {
    // The byte ED is "í" in ISO-8859-1. In UTF-8 it would start a sequence of three bytes, which
    // the quote after it breaks off, so the right letter appears only if the charset in the header
    // is obeyed.
    const QByteArray data =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=ISO-8859-1\\n\"\n"
        "\nmsgid \"Yes\"\nmsgstr \"S\xED\"\n";
    const std::optional<PoCatalogue> c = parsePoCatalogue(data);
    ASSERT_TRUE(c.has_value());
    // An ASSERT, because messages[0] is read next and must exist.
    ASSERT_EQ(c->messages.size(), 1);
    EXPECT_EQ(c->messages[0].translation, QString::fromUtf8("Sí"));
}

TEST(PoReader, RejectsWhatIsNotACatalogue) {
    // These have to give no catalogue at all, not an empty one. The explicit length of 22 covers
    // 10 and 11 bytes of valid lines plus one NUL, so that single byte is enough to have an
    // otherwise good catalogue refused.
    const QList<QByteArray> notCatalogues = {
        "",
        "\n\n# only a comment\n",
        "Hello, world.\nThis is a plain text file.\n",
        QByteArray("msgid \"a\"\nmsgstr \"b\"\n\0\0\0", 22), // a NUL byte: binary data
        "msgid \"a\"\nmsgstr \"b",                           // the only entry is cut off
        "\x89PNG\r\n\x1a\n",
    };
    for (const QByteArray& data : notCatalogues)
        EXPECT_FALSE(parsePoCatalogue(data).has_value()) << data.toStdString();
}

// Refusing the input is a fine outcome, so an empty optional passes. In a returned catalogue no
// message may have an empty source, which PO reserves for the header, or an empty translation,
// which means untranslated.
void expectSane(const std::optional<PoCatalogue>& c) {
    if (!c) return;
    EXPECT_GE(c->malformedEntries, 0);
    for (const PoMessage& m : c->messages) {
        EXPECT_FALSE(m.source.isEmpty());
        EXPECT_FALSE(m.translation.isEmpty());
    }
}

// Random bytes, random printable garbage, and a valid catalogue cut and damaged at random: the
// reader never crashes and whatever it returns is usable.
TEST(PoReader, SurvivesGarbage) {
    // The fixed seed makes a failure repeatable with the same standard library. The distributions
    // may map the same numbers differently in another one.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 400);
    // Characters that PO syntax is made of. Text drawn from them forms quotes, escapes, comments
    // and bits of keywords far more often than raw bytes do, and so gets further into the parser.
    const QByteArray alphabet = "msgidtrctx_[]0123 \"\\\n#,~|:.nfuzy";
    std::uniform_int_distribution<int> letter(0, int(alphabet.size()) - 1);
    for (int i = 0; i < 3000; ++i) {
        QByteArray data;
        // Can be 0, so empty input may occur too. Even rounds then take raw bytes and odd rounds
        // take letters of the alphabet.
        const int n = length(random);
        for (int k = 0; k < n; ++k)
            data += i % 2 == 0 ? char(byte(random)) : alphabet[letter(random)];
        expectSane(parsePoCatalogue(data));
    }

    // Small, but it has a header, a context, a continued string, quote, hex and octal escapes and
    // plural forms, so that cuts and damage can fall inside each of them.
    const QByteArray valid = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                             "msgctxt \"C\"\nmsgid \"a\\\"b\"\n\"c\"\nmsgstr \"\\x41\\101\"\n\n"
                             "msgid \"n\"\nmsgid_plural \"ns\"\nmsgstr[0] \"x\"\nmsgstr[1] \"y\"\n";
    // Runs from the empty prefix to the whole text inclusive, so each possible cut is tried, even
    // in the middle of an escape or a keyword.
    for (qsizetype cut = 0; cut <= valid.size(); ++cut)
        expectSane(parsePoCatalogue(valid.left(cut)));
    std::uniform_int_distribution<int> position(0, int(valid.size()) - 1);
    for (int i = 0; i < 3000; ++i) {
        QByteArray damaged = valid;
        // Overwrites one to four bytes, for example four when i is 7; the length stays the same,
        // and two picks may hit the same place.
        for (int k = 0; k < 1 + i % 4; ++k)
            damaged[position(random)] = char(byte(random));
        expectSane(parsePoCatalogue(damaged));
    }
}

} // namespace
} // namespace kretos::gui
