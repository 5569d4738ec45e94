#include "input/field_input.h"

#include <cstring>

#include "app/app.h"
#include "input/field_table.h"

namespace kretos {

KeyResult filterKey(const FieldRule& field, std::string_view keptText, char32_t ch,
                    const FormatSettings& fs) {
    KeyResult r;
    if (ch >= U'0' && ch <= U'9') {
        r.action = KeyResult::Pass;
        r.insert = std::string(1, static_cast<char>(ch));
    } else if (ch == kBackspace) {
        r.action = KeyResult::Pass;
    } else if (ch == U',' || ch == U'.') {
        // One decimal separator per field, judged on the text as it will be.
        if (keptText.find(fs.decimalSeparator) == std::string_view::npos) {
            r.action = KeyResult::Pass;
            r.insert = fs.decimalSeparator;
        }
    } else if (ch == U'-') {
        if (field.minusAllowed) {
            r.action = KeyResult::Pass;
            r.insert = "-";
        }
    } else if (ch == kEnter) {
        r.action = KeyResult::FocusNext;
        r.next = field.next;
    }
    return r;
}

void runExitStep(App& app, const FieldRule& field) {
    if (field.exit != ExitKind::ExitStep) return;
    if (std::strcmp(field.name, "LE_WysokGrunt") == 0) app.g.przykGRecznie = 1;
    Control& c = *app.w.find(field.name);
    if (c.text.empty()) c.text = field.defaultText;
    // On a conversion error the text stays as it was. The field's own value is rewritten as it
    // reads, even one too large to compute with; the computations that read it stop.
    c.text = formatNumber(app.num(c), field.pattern, app.fmt);
}

} // namespace kretos
