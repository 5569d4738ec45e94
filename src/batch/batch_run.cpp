/*
 * Chooses the number separators of a run and turns the window's controls into printable fields.
 * regionalDecimalSeparator yields a character that separatorsFor accepts, for use when the command
 * line names none. printedFields walks the controls once and passes their texts through validUtf8;
 * printFields writes that same list, so cleaning belongs in printedFields.
 */
#include "batch_run.h"

#include <clocale>
#include <cstring>
#include <ostream>

#include "app/app.h"

namespace kretos::batch {

FormatSettings separatorsFor(char decimal) {
    if (decimal == '.') return FormatSettings{".", ","};
    // Any character but '.' ends here. The no-break space takes two bytes in UTF-8, so the
    // separator has to be a string.
    return FormatSettings{",", "\xC2\xA0"};
}

char regionalDecimalSeparator() {
    // When the whole locale cannot be set, the numeric category is tried alone, so another broken
    // category does not hide the decimal setting. The locale set here holds for the whole process
    // after the return.
    if (!std::setlocale(LC_ALL, "") && !std::setlocale(LC_NUMERIC, "")) return ',';
    // A null locale name only asks for the current setting and changes nothing.
    const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
    // The C locale is no regional setting at all: the program's own default holds.
    if (!numeric || std::strcmp(numeric, "POSIX") == 0 || std::strcmp(numeric, "C") == 0 ||
        std::strncmp(numeric, "C.", 2) == 0)
        return ',';
    const char* point = std::localeconv()->decimal_point;
    if (point && std::strcmp(point, ".") == 0) return '.';
    return ',';
}

std::string validUtf8(std::string_view text) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD"; // U+FFFD
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += text[i++];
            continue;
        }
        // The sequence's length and the range of its second byte (which excludes overlong
        // forms, surrogates and code points beyond U+10FFFF); later bytes are 80..BF.
        size_t length = 0;
        // A lead byte of 80..C1 or F5..FF matches no branch below; length stays 0 and the byte
        // counts as stray.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        }
        size_t end = i + 1;
        // Stops at the first byte that does not fit. For E2 82 41 it accepts 82 and stops at 41,
        // so E2 82 becomes one U+FFFD and 41 is then read as the letter A.
        while (length > 0 && end < i + length && end < text.size()) {
            const auto next = static_cast<unsigned char>(text[end]);
            const bool second = end == i + 1;
            if (next < (second ? low : 0x80) || next > (second ? high : 0xBF)) break;
            ++end;
        }
        if (length > 0 && end == i + length) {
            out.append(text.substr(i, length));
        } else {
            out += kReplacement; // one for the longest start of a sequence that breaks off
        }
        // `end` is at least i + 1, so the loop moves on even for a stray byte, and the byte that
        // broke a sequence is examined again as a possible lead.
        i = end;
    }
    return out;
}

std::vector<PrintedField> printedFields(const App& app) {
    std::vector<PrintedField> fields;
    for (const Control* c : app.w.all()) {
        switch (c->kind) {
        case ControlKind::LabeledEdit:
        case ControlKind::Edit:
            fields.push_back({c->name, PrintedField::Text, validUtf8(c->text), 0});
            break;
        case ControlKind::UpDown:
            // The position is kept both as digits for the listing and as a number.
            fields.push_back(
                {c->name, PrintedField::Position, std::to_string(c->position), c->position});
            break;
        case ControlKind::ComboBox:
            fields.push_back({c->name, PrintedField::Item, validUtf8(c->selectedText()), 0});
            break;
        // Controls of other kinds hold no field to list and are skipped.
        default:
            break;
        }
    }
    return fields;
}

void printFields(const App& app, std::ostream& out) {
    for (const PrintedField& f : printedFields(app))
        out << f.name << '\t' << f.text << '\n';
}

} // namespace kretos::batch
