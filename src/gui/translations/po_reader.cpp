/*
 * Turns the bytes of a gettext PO file into decoded messages. The bytes are split into lines and
 * fed in order to a Parser, which gathers one RawEntry at a time and files it when a blank line, a
 * comment or a new keyword ends it. finish() must follow the last line, or an entry still open
 * there is lost. Text stays as raw bytes until the end, because the charset is named in the
 * header, which is itself an entry. A malformed entry is counted and skipped without stopping the
 * rest.
 */
#include "po_reader.h"

#include <QFile>
#include <QFileInfo>

#include <cctype>

namespace kretos::gui {
namespace {

// Far beyond any real catalogue; keeps a stray huge file from being read into memory.
constexpr qint64 kMaxCatalogueBytes = 16 * 1024 * 1024;

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

void skipBlanks(const QByteArray& line, qsizetype& pos) {
    while (pos < line.size() && isBlank(line[pos]))
        ++pos;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the C-style string literal starting at line[pos] (which must be '"'), appending its
// unescaped bytes to out. On success pos is just past the closing quote.
bool readLiteral(const QByteArray& line, qsizetype& pos, QByteArray& out) {
    if (pos >= line.size() || line[pos] != '"') return false;
    ++pos;
    while (pos < line.size()) {
        const char c = line[pos++];
        if (c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        // A backslash at the end of the line escapes nothing, so the literal is refused.
        if (pos >= line.size()) return false;
        const char e = line[pos++];
        switch (e) {
        case 'n':
            out += '\n';
            break;
        case 't':
            out += '\t';
            break;
        case 'r':
            out += '\r';
            break;
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '\'':
            out += '\'';
            break;
        case '?':
            out += '?';
            break;
        case 'a':
            out += '\a';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'v':
            out += '\v';
            break;
        // Takes at most two hex digits: \x414 gives the byte 0x41 and then a plain 4.
        case 'x': {
            int value = 0;
            int digits = 0;
            while (digits < 2 && pos < line.size() && hexValue(line[pos]) >= 0) {
                value = value * 16 + hexValue(line[pos++]);
                ++digits;
            }
            if (digits == 0 || value == 0) return false;
            out += char(value);
            break;
        }
        default: {
            if (e < '0' || e > '7') return false;
            int value = e - '0';
            for (int digits = 1;
                 digits < 3 && pos < line.size() && line[pos] >= '0' && line[pos] <= '7'; ++digits)
                value = value * 8 + (line[pos++] - '0');
            // \101 gives 1*64 + 0*8 + 1 = 65, while \400 gives 256, which does not fit a byte.
            // Zero is refused here as for \x, so no escape can put a NUL into the text.
            if (value == 0 || value > 0xFF) return false;
            out += char(value);
        }
        }
    }
    return false; // no closing quote on this line
}

// The rest of the line from pos must be exactly one literal, blanks around it allowed.
bool readLiteralToEnd(const QByteArray& line, qsizetype pos, QByteArray& out) {
    skipBlanks(line, pos);
    if (!readLiteral(line, pos, out)) return false;
    skipBlanks(line, pos);
    return pos == line.size();
}

struct RawEntry {
    // How far the entry has got: keywords must come in this order.
    enum Stage { Empty, Context, Id, Plural, Strings };
    Stage stage = Empty;
    bool broken = false;
    bool fuzzy = false;
    bool plainMsgstr = false; // "msgstr" seen (as opposed to "msgstr[n]")
    bool firstForm = false;   // "msgstr[0]" seen
    bool hasContext = false;
    QByteArray context, id, plural, translation;
    // Points into this same object, so it is stale once the entry is moved; endEntry() clears it
    // before storing the entry.
    QByteArray* last = nullptr; // the field a continuation line extends
    QByteArray ignored;         // target of msgstr[n] for n > 0

    // The fuzzy flag alone does not count: it comes from a comment ahead of the keywords and has
    // to wait for them.
    bool active() const { return stage != Empty || broken; }
};

struct RawCatalogue {
    QList<RawEntry> entries; // translated, non-fuzzy
    QByteArray header;
    bool hasHeader = false;
    int wellFormed = 0;
    int malformed = 0;
};

class Parser {
public:
    void line(QByteArray text);
    void finish() { endEntry(); }
    RawCatalogue result;

private:
    void endEntry();
    void fail() { entry_.broken = true; }
    void keyword(const QByteArray& text);

    RawEntry entry_;
};

// Files the current entry and leaves a fresh one in its place; calling it with nothing gathered
// only clears a pending fuzzy flag.
void Parser::endEntry() {
    RawEntry done = std::move(entry_);
    entry_ = RawEntry{};
    if (!done.active()) return; // a comment block with no entry after it
    // An entry that never reached its msgstr is malformed too.
    if (done.broken || done.stage != RawEntry::Strings) {
        ++result.malformed;
        return;
    }
    ++result.wellFormed;
    // An empty msgid without a context is the header. The first one wins, and this test comes
    // before the fuzzy one, so a header marked fuzzy still supplies the charset.
    if (!done.hasContext && done.id.isEmpty()) {
        if (!result.hasHeader) {
            result.hasHeader = true;
            result.header = done.translation;
        }
        return;
    }
    // These entries are well formed but give no usable translation, so they are counted above and
    // not kept.
    if (done.fuzzy || done.id.isEmpty() || done.translation.isEmpty()) return;
    done.last = nullptr;
    result.entries.append(std::move(done));
}

void Parser::line(QByteArray text) {
    // Trimming also removes the '\r' of CRLF files, since the data is split at '\n' only.
    text = text.trimmed();
    if (text.isEmpty()) {
        endEntry();
        return;
    }
    if (text.startsWith('#')) {
        // A comment block belongs to the entry that follows it.
        if (entry_.active()) endEntry();
        if (text.startsWith("#,")) {
            // "#, c-format, fuzzy" splits into two flags with leading blanks, hence the trim
            // before comparing.
            for (const QByteArray& flag : text.mid(2).split(','))
                if (flag.trimmed() == "fuzzy") entry_.fuzzy = true;
        }
        return; // "#~" obsolete entries, "#|" previous strings and plain comments
    }
    if (text.startsWith('"')) {
        if (entry_.broken) return;
        // A string line with no keyword before it has nothing to continue.
        if (entry_.last == nullptr) {
            fail();
            return;
        }
        if (!readLiteralToEnd(text, 0, *entry_.last)) fail();
        return;
    }
    keyword(text);
}

void Parser::keyword(const QByteArray& text) {
    qsizetype pos = 0;
    while (pos < text.size() &&
           (std::isalpha(static_cast<unsigned char>(text[pos])) || text[pos] == '_'))
        ++pos;
    const QByteArray word = text.left(pos);
    int index = -1;
    if (word == "msgstr" && pos < text.size() && text[pos] == '[') {
        const qsizetype close = text.indexOf(']', pos);
        bool ok = false;
        // "msgstr[2]" gives 2. Empty brackets or a missing ']' leave ok false, and the entry
        // fails.
        index = close > pos + 1 ? text.mid(pos + 1, close - pos - 1).toInt(&ok) : -1;
        if (!ok || index < 0) {
            fail();
            return;
        }
        pos = close + 1;
    }
    // A keyword that cannot continue the current entry starts the next one.
    if ((word == "msgctxt" && entry_.stage >= RawEntry::Context) ||
        (word == "msgid" && entry_.stage >= RawEntry::Id))
        endEntry();
    if (pos < text.size() && !isBlank(text[pos]) && text[pos] != '"') {
        fail(); // a keyword glued to other text, e.g. "msgidx"
        return;
    }

    RawEntry& e = entry_;
    QByteArray* target = nullptr;
    if (word == "msgctxt" && e.stage == RawEntry::Empty) {
        e.stage = RawEntry::Context;
        e.hasContext = true;
        target = &e.context;
    } else if (word == "msgid" && e.stage <= RawEntry::Context) {
        e.stage = RawEntry::Id;
        target = &e.id;
    } else if (word == "msgid_plural" && e.stage == RawEntry::Id) {
        e.stage = RawEntry::Plural;
        target = &e.plural;
    } else if (word == "msgstr" && index < 0 && e.stage == RawEntry::Id) {
        e.stage = RawEntry::Strings;
        e.plainMsgstr = true;
        target = &e.translation;
    } else if (word == "msgstr" && index >= 0 && e.stage >= RawEntry::Id && !e.plainMsgstr) {
        // A second msgstr[0] would append to the first translation, so it breaks the entry.
        if (index == 0 && e.firstForm) {
            fail();
            return;
        }
        e.stage = RawEntry::Strings;
        e.firstForm = e.firstForm || index == 0;
        // Forms above 0 are still parsed, so a bad literal in them marks the entry as malformed,
        // but their text is dropped.
        e.ignored.clear();
        target = index == 0 ? &e.translation : &e.ignored;
    } else {
        fail();
        return;
    }
    // The stage has already advanced even for a broken entry, so that a later msgid is seen as the
    // start of a new one.
    if (e.broken) return;
    e.last = target;
    if (!readLiteralToEnd(text, pos, *target)) fail();
}

// Returns the lower-cased name after "charset=", or nothing when the header has none: "text/plain;
// charset=UTF-8" gives "utf-8". The 8 is the length of "charset=".
QByteArray headerCharset(const QByteArray& header) {
    const qsizetype at = header.toLower().indexOf("charset=");
    if (at < 0) return {};
    qsizetype end = at + 8;
    while (end < header.size() && header[end] != ';' && header[end] != '\n' &&
           !isBlank(header[end]))
        ++end;
    return header.mid(at + 8, end - at - 8).toLower();
}

} // namespace

std::optional<PoCatalogue> parsePoCatalogue(const QByteArray& data) {
    if (data.contains('\0')) return std::nullopt;
    QByteArray text = data;
    // A byte order mark left in place would hide the first line's keyword or '#'.
    if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);

    Parser parser;
    for (const QByteArray& line : text.split('\n'))
        parser.line(line);
    parser.finish();
    const RawCatalogue& raw = parser.result;
    // A file with only a header passes and yields no messages; one without a single well-formed
    // entry is refused.
    if (raw.wellFormed == 0) return std::nullopt;

    // Only Latin-1 is honoured besides UTF-8; any other charset is read as UTF-8.
    const QByteArray charset = headerCharset(raw.header);
    const bool latin1 = charset == "iso-8859-1" || charset == "iso8859-1" || charset == "latin1" ||
                        charset == "latin-1";
    auto decode = [latin1](const QByteArray& bytes) {
        return latin1 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    };

    PoCatalogue catalogue;
    catalogue.header = decode(raw.header);
    catalogue.malformedEntries = raw.malformed;
    catalogue.messages.reserve(raw.entries.size());
    for (const RawEntry& e : raw.entries)
        catalogue.messages.append({decode(e.context), decode(e.id), decode(e.translation)});
    return catalogue;
}

std::optional<PoCatalogue> readPoCatalogue(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxCatalogueBytes) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // Asks for one byte more than the limit, so a file that grew after the size check shows up as
    // too large instead of being cut off: 16777216 bytes pass, 16777217 do not.
    const QByteArray data = file.read(kMaxCatalogueBytes + 1);
    if (file.error() != QFileDevice::NoError || data.size() > kMaxCatalogueBytes)
        return std::nullopt;
    return parsePoCatalogue(data);
}

} // namespace kretos::gui
