/*
 * Judges a key press on a line edit by a field rule and carries out the verdict. Keys the field
 * handles itself go back untouched; the others become one character, which filterKey checks
 * against the text left without its selection. Its answer types something, moves the focus or
 * drops the key, and the return value tells the caller whether the event is used up.
 */
#include "field_keys.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "input/field_input.h"

namespace kretos::gui {
namespace {

// Keys that move or select within a field, and the editing shortcuts: the field handles them
// itself, the key filter never sees them.
bool editingKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    for (QKeySequence::StandardKey k :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(k)) return true;
    return false;
}

} // namespace

bool filterFieldKey(QLineEdit* edit, const QKeyEvent* key, const FieldRule& rule,
                    const FormatSettings& fmt, const std::function<void(const char*)>& focusNext) {
    if (edit->isReadOnly() || editingKey(key)) return false;
    char32_t ch = 0;
    // Backspace and Enter are told by key code: their text is a control character below 32, which
    // the last test would turn away.
    if (key->key() == Qt::Key_Backspace)
        ch = kBackspace;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        ch = kEnter;
    else if (const QList<uint> text = key->text().toUcs4(); !text.isEmpty() && text.first() >= 32)
        ch = text.first();
    else
        return false; // a key that types nothing (modifiers, function keys, Escape)

    // With "12" selected in "123", a typed 5 is judged against "3"; Backspace and Enter are judged
    // against the whole text.
    QString kept = edit->text();
    if (ch != kBackspace && ch != kEnter && edit->hasSelectedText())
        kept.remove(edit->selectionStart(), edit->selectionLength());
    const KeyResult r = filterKey(rule, kept.toStdString(), ch, fmt);
    switch (r.action) {
    case KeyResult::Pass:
        // The edit does the deleting itself, so an accepted Backspace is handed back to it.
        if (ch == kBackspace) return false;
        edit->insert(QString::fromStdString(r.insert));
        return true;
    case KeyResult::FocusNext:
        focusNext(r.next);
        return true;
    case KeyResult::Discard:
        return true;
    }
    return true;
}

} // namespace kretos::gui
