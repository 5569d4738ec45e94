// The window's keyboard and focus: the key filter of the numeric fields and the exits and
// entries the focus changes mean.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "app/events.h"
#include "input/field_input.h"
#include "input/field_table.h"
#include "main_window.h"
#include "page_control.h"

namespace kretos::gui {
namespace {

// A focus change the window's own losing of activation or a popping-up menu causes is no
// field's exit, and the focus coming back that way is no entry.
bool incidentalFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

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

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Resize:
        if (watched == clientArea_) runEvent([this] { onResize(app_); });
        break;
    case QEvent::KeyPress:
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            return fieldKey(edit, static_cast<QKeyEvent*>(e));
        break;
    case QEvent::FocusOut:
        focusOut(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e));
        break;
    case QEvent::FocusIn:
        focusIn(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::fieldKey(QLineEdit* edit, QKeyEvent* key) {
    const FieldSpec* field = findField(edit->objectName().toStdString());
    if (!field || edit->isReadOnly() || editingKey(key)) return false;
    char32_t ch = 0;
    if (key->key() == Qt::Key_Backspace)
        ch = kBackspace;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        ch = kEnter;
    else if (const QList<uint> text = key->text().toUcs4(); !text.isEmpty())
        ch = text.first();
    else
        return false; // a key that types nothing (modifiers, function keys)

    // The key filter judges the text as it will be: a typed character replaces the selection.
    QString kept = edit->text();
    if (ch != kBackspace && ch != kEnter && edit->hasSelectedText())
        kept.remove(edit->selectionStart(), edit->selectionLength());
    const KeyResult r = filterKey(*field, kept.toStdString(), ch, app_.fmt);
    switch (r.action) {
    case KeyResult::Pass:
        if (ch == kBackspace) return false;
        edit->insert(QString::fromStdString(r.insert));
        return true;
    case KeyResult::FocusNext:
        // Leaving the field runs its exit, as any other way of leaving it does.
        if (QWidget* next = form_.find(r.next ? r.next : "")) next->setFocus(Qt::OtherFocusReason);
        return true;
    case KeyResult::Discard:
        return true;
    }
    return true;
}

QWidget* MainWindow::pageOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->parentWidget() && pages_->indexOf(const_cast<QWidget*>(w)) >= 0)
            return const_cast<QWidget*>(w);
    return nullptr;
}

void MainWindow::focusOut(QWidget* widget, QFocusEvent* e) {
    if (incidentalFocusChange(e->reason())) return;
    QWidget* now = QApplication::focusWidget();
    if (now == widget) return;
    const std::string name = widget->objectName().toStdString();
    const bool isControl = app_.w.find(name) != nullptr;
    QWidget* pipePage = form_.find("TabRurociag");
    const bool leavesPipePage = pageOf(widget) == pipePage && pageOf(now) != pipePage;
    if (!now) lastFocus_ = nullptr;
    if (!isControl && !leavesPipePage) return;
    // The field's (or button's) exit, then the page's, as one event.
    runEvent([this, name, isControl, leavesPipePage] {
        if (isControl) onExit(app_, name);
        if (leavesPipePage) onExit(app_, "TabRurociag");
    });
}

void MainWindow::focusIn(QWidget* widget, QFocusEvent* e) {
    const QPointer<QWidget> previous = lastFocus_;
    lastFocus_ = widget;
    if (incidentalFocusChange(e->reason())) return;
    QWidget* trajectoryPage = form_.find("TabTrajektoria");
    const bool entersPage =
        pageOf(widget) == trajectoryPage && (!previous || pageOf(previous) != trajectoryPage);
    const bool entersButton = widget->objectName() == QLatin1String("B_OblNapr");
    if (!entersPage && !entersButton) return;
    runEvent([this, entersPage, entersButton] {
        if (entersPage) onEnter(app_, "TabTrajektoria");
        if (entersButton) onEnter(app_, "B_OblNapr");
    });
}

} // namespace kretos::gui
