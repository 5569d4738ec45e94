// The window's keyboard and focus: the key filter of the numeric fields and the exits and
// entries the focus changes mean.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "app/bindings.h"
#include "app/events.h"
#include "field_keys.h"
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

} // namespace

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Resize:
        if (watched == clientArea_)
            runEvent([this] { dispatch(app_, app_.w.Form1, ControlEvent::Resize); }, false);
        break;
    case QEvent::KeyPress:
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            return fieldKey(edit, static_cast<QKeyEvent*>(e));
        if (auto* button = qobject_cast<QPushButton*>(watched))
            return buttonKey(button, static_cast<QKeyEvent*>(e));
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
    const FieldRule* field = findField(edit->objectName().toStdString());
    if (!field) return false;
    return filterFieldKey(edit, key, *field, app_.fmt, [this](const char* next) {
        // Leaving the field runs its exit, as any other way of leaving it does.
        if (QWidget* w = form_.find(next ? next : "")) w->setFocus(Qt::OtherFocusReason);
    });
}

bool MainWindow::buttonKey(QPushButton* button, QKeyEvent* key) {
    // Enter presses a focused button as Space does, as on Windows; a button of the window is
    // no dialog's default button, so Qt would not press it.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (!enter || key->isAutoRepeat() || !button->isEnabled()) return false;
    button->click();
    return true;
}

QWidget* MainWindow::pageOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->parentWidget() && pages_->indexOf(const_cast<QWidget*>(w)) >= 0)
            return const_cast<QWidget*>(w);
    return nullptr;
}

// The core's control of a widget, by the widget's name; nullptr for a widget of no control.
const Control* MainWindow::controlOf(const QWidget* widget) const {
    return widget ? app_.w.find(widget->objectName().toStdString()) : nullptr;
}

void MainWindow::focusOut(QWidget* widget, QFocusEvent* e) {
    if (incidentalFocusChange(e->reason())) return;
    QWidget* now = QApplication::focusWidget();
    if (now == widget) return;
    if (!now) lastFocus_ = nullptr;
    const Control* control = controlOf(widget);
    // Leaving a page with a bound exit: the focus goes somewhere outside it.
    const Control* page = controlOf(pageOf(widget));
    const bool leavesPage =
        page && pageOf(now) != pageOf(widget) && isBound(app_.w, *page, ControlEvent::Exit);
    if (!control && !leavesPage) return;
    // The field's (or button's) exit, then the page's, as one event.
    runEvent([this, control, page, leavesPage] {
        if (control) dispatch(app_, *control, ControlEvent::Exit);
        if (leavesPage) dispatch(app_, *page, ControlEvent::Exit);
    });
}

void MainWindow::focusIn(QWidget* widget, QFocusEvent* e) {
    const QPointer<QWidget> previous = lastFocus_;
    lastFocus_ = widget;
    if (incidentalFocusChange(e->reason())) return;
    // Entering a page with a bound entry: the focus comes from outside it (or from nowhere).
    const Control* page = controlOf(pageOf(widget));
    const bool entersPage = page && (!previous || pageOf(previous) != pageOf(widget)) &&
                            isBound(app_.w, *page, ControlEvent::Enter);
    const Control* control = controlOf(widget);
    const bool entersControl =
        control && control != page && isBound(app_.w, *control, ControlEvent::Enter);
    if (!entersPage && !entersControl) return;
    runEvent([this, page, control, entersPage, entersControl] {
        if (entersPage) dispatch(app_, *page, ControlEvent::Enter);
        if (entersControl) dispatch(app_, *control, ControlEvent::Enter);
    });
}

} // namespace kretos::gui
