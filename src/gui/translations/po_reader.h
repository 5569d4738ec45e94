#pragma once

// Reader of gettext translation catalogues (.po text files).
//
// Strict about syntax, tolerant about content: an entry with a syntax error is dropped on its
// own and counted, the rest of the file is still used. Fuzzy entries, entries without a
// translation and obsolete ("#~") entries are skipped. A plural entry is read as its first
// form. The header's charset decides the decoding (UTF-8 when absent or unknown).

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace kretos::gui {

// One usable message of a catalogue.
struct PoMessage {
    QString context;     // msgctxt; empty when the entry has none
    QString source;      // msgid
    QString translation; // msgstr, or msgstr[0] of a plural entry; never empty
};

struct PoCatalogue {
    QList<PoMessage> messages; // in file order; the header entry is not among them
    QString header;            // translation of the header entry (msgid ""), empty if none
    int malformedEntries = 0;  // entries dropped for a syntax error
};

// Parses the bytes of a catalogue. Returns nothing when the data is not a catalogue at all:
// it holds a NUL byte (a binary file) or not a single well-formed entry.
std::optional<PoCatalogue> parsePoCatalogue(const QByteArray& data);

// Reads and parses the file at path. Returns nothing when the file is missing, is not a plain
// file, cannot be read, is larger than any sensible catalogue, or is not a catalogue.
std::optional<PoCatalogue> readPoCatalogue(const QString& path);

} // namespace kretos::gui
