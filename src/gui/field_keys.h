#pragma once
// The program's key filter on a Qt line edit: one routine for the main window's fields and the
// analysis window's range fields.
#include <functional>

class QKeyEvent;
class QLineEdit;

namespace kretos {
struct FieldRule;
struct FormatSettings;
} // namespace kretos

namespace kretos::gui {

// A key pressed in `edit`, judged by the key filter as `rule` says against the text as it will
// be (a typed character replaces the selection): a character the field takes is typed, a refused
// one is dropped, Enter calls `focusNext` with the control the filter sends the focus to
// (nullptr: the next in order). Returns whether the key was used up; Backspace, the keys that
// move or edit within the field, its shortcuts and keys that type nothing are left to the field.
bool filterFieldKey(QLineEdit* edit, const QKeyEvent* key, const FieldRule& rule,
                    const FormatSettings& fmt, const std::function<void(const char*)>& focusNext);

} // namespace kretos::gui
