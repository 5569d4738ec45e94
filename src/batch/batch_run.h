#pragma once
// What kretos-batch does with the core: the user's steps that produce every result, and the
// listing of the window's fields. No toolkit here.
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/dialogs.h"
#include "app/user_steps.h"
#include "input/number_format.h"

namespace kretos {
struct App;
struct ProjectData;
} // namespace kretos

namespace kretos::batch {

// Message boxes are kept to be reported; no question can come up in a batch run.
class BatchDialogs : public RecordingDialogs {};

// The separators for "," (thousands: no-break space) or "." (thousands: ",").
FormatSettings separatorsFor(char decimal);

// The decimal separator of the user's regional settings (after setlocale(LC_ALL, "")):
// ',' or '.', and ',' when there is no regional setting (the C locale) or it is unusable.
char regionalDecimalSeparator();

// The user's steps that produce every result (the core's own routine).
using kretos::computeEverything;

// The text with every byte sequence that is not UTF-8 replaced by U+FFFD (one for each
// longest start of a sequence that breaks off, one for each stray byte): what both the
// listing and the JSON print, so that they carry the same text.
std::string validUtf8(std::string_view text);

// One line of the listing: a field's text, an up-down's position or a list's chosen item.
struct PrintedField {
    enum Kind { Text, Position, Item };
    std::string name;
    Kind kind = Text;
    std::string text; // as printed (the position in decimal digits)
    int position = 0; // up-downs only
};

// Every labelled edit, plain edit and status line, every up-down and every list, in the
// window's order: what printFields prints and --format json holds.
std::vector<PrintedField> printedFields(const App& app);

// Every labelled edit, plain edit and status line (NAME TAB TEXT), every up-down
// (NAME TAB POSITION) and every list (NAME TAB SELECTED ITEM), in the window's order.
void printFields(const App& app, std::ostream& out);

} // namespace kretos::batch
