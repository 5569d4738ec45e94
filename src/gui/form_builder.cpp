/*
 * Creates widgets from the state of their controls and registers them by control name for later
 * lookup. Each factory for a control makes the widget, gives it its content and geometry, and
 * passes it to add, which applies the properties the controls have in common. The captioned
 * variants share one routine and differ only in the styling that follows. Tab order is set through
 * the same name map, so the controls of a page must be built before tabOrder runs.
 */
#include "form_builder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "labeled_edit.h"
#include "up_down.h"

namespace kretos::gui {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// An unknown name gives nullptr, which get() passes on, since qobject_cast accepts it; tabOrder
// relies on this to skip controls that have no widget.
QWidget* FormWidgets::find(const std::string& name) const {
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

// The label's text is read once here, so a caption changed later does not reach the accessible
// name by itself.
void nameAfterLabel(QWidget* control, QLabel* label) {
    label->setBuddy(control);
    control->setAccessibleName(accessibleCaption(label->text()));
}

void FormBuilder::add(Control& c, QWidget* widget) {
    // A name already set is kept: LabeledEdit names its own edit, and the main window arrives here
    // with its name.
    if (widget->objectName().isEmpty()) widget->setObjectName(QString::fromUtf8(c.name));
    if (!c.hint.empty()) widget->setToolTip(qs(c.hint));
    // Without a tab stop the widget can still be focused by a click; one that takes no focus at
    // all must not gain it here.
    if (!c.tabStop && widget->focusPolicy() != Qt::NoFocus) widget->setFocusPolicy(Qt::ClickFocus);
    widget->setEnabled(c.enabled);
    // A second widget added under the same name takes the first one's place in the map.
    form.byName[c.name] = widget;
}

void FormBuilder::tabOrder(std::initializer_list<const Control*> controls) {
    QWidget* previous = nullptr;
    for (const Control* c : controls) {
        QWidget* widget = form.find(c->name);
        // Qt links widgets in pairs, so A, B, C becomes A-B and then B-C; if B has no widget, A is
        // joined to C.
        if (previous && widget) QWidget::setTabOrder(previous, widget);
        if (widget) previous = widget;
    }
}

LabeledEdit* FormBuilder::labeled(QWidget* parent, Control& c, int editLeft, int top, int width,
                                  int height) {
    auto* le = new LabeledEdit(QString::fromUtf8(c.name), qs(c.caption), parent);
    le->place(editLeft, top, width, height);
    le->edit()->setText(qs(c.text));
    // setText leaves the cursor at the end, which would scroll a text longer than the field out of
    // view at its start.
    le->edit()->setCursorPosition(0);
    if (!c.hint.empty()) le->label()->setToolTip(qs(c.hint));
    add(c, le->edit());
    // Visibility goes to the composite rather than the edit, so that caption and field hide
    // together.
    le->setVisible(c.visible);
    form.labeled[c.name] = le;
    return le;
}

LabeledEdit* FormBuilder::input(QWidget* parent, Control& c, int editLeft, int top, int width,
                                int height) {
    return labeled(parent, c, editLeft, top, width, height);
}

LabeledEdit* FormBuilder::result(QWidget* parent, Control& c, int editLeft, int top, int width,
                                 int height) {
    LabeledEdit* le = labeled(parent, c, editLeft, top, width, height);
    // Comes after add, so the field is reached by click only, whatever the control's tab stop
    // says.
    makeResultField(le->edit());
    return le;
}

LabeledEdit* FormBuilder::status(QWidget* parent, Control& c, int editLeft, int top, int width,
                                 int height) {
    LabeledEdit* le = labeled(parent, c, editLeft, top, width, height);
    makeStatusLine(le->edit());
    return le;
}

QLineEdit* FormBuilder::readOut(QWidget* parent, Control& c, int left, int top, int width,
                                int height) {
    auto* e = new QLineEdit(qs(c.text), parent);
    e->setGeometry(left, top, width, height);
    makeResultField(e);
    add(c, e);
    return e;
}

QLabel* FormBuilder::label(QWidget* parent, Control& c, int left, int top, int width, int height) {
    auto* l = new QLabel(qs(c.text), parent);
    // A negative width, the default, fits the label to its text in the current font: a text 40
    // pixels wide gives 42.
    if (width < 0) width = l->fontMetrics().horizontalAdvance(l->text()) + 2;
    l->setGeometry(left, top, width, height);
    add(c, l);
    l->setVisible(c.visible);
    return l;
}

QLabel* FormBuilder::text(QWidget* parent, const QString& caption, int left, int top, int width,
                          int height, Qt::Alignment align) {
    auto* l = new QLabel(caption, parent);
    l->setGeometry(left, top, width, height);
    l->setAlignment(align);
    return l;
}

QComboBox* FormBuilder::combo(QWidget* parent, Control& c, int left, int top, int width,
                              int height) {
    auto* cb = new QComboBox(parent);
    cb->setEditable(false);
    for (const std::string& item : c.items)
        cb->addItem(qs(item));
    // Adding the first item to an empty box selects it, so the index is set after the loop; an
    // index of -1 then leaves nothing chosen.
    cb->setCurrentIndex(c.itemIndex);
    cb->setGeometry(left, top, width, height);
    add(c, cb);
    return cb;
}

QRadioButton* FormBuilder::radio(QWidget* parent, Control& c, int left, int top) {
    auto* rb = new QRadioButton(qs(c.text), parent);
    rb->setChecked(c.checked);
    // The size hint follows the caption, font and style, so callers give only the position.
    rb->setGeometry(left, top, rb->sizeHint().width(), rb->sizeHint().height());
    add(c, rb);
    return rb;
}

QCheckBox* FormBuilder::check(QWidget* parent, Control& c, int left, int top) {
    auto* cb = new QCheckBox(qs(c.text), parent);
    cb->setChecked(c.checked);
    cb->setGeometry(left, top, cb->sizeHint().width(), cb->sizeHint().height());
    add(c, cb);
    return cb;
}

QPushButton* FormBuilder::button(QWidget* parent, Control& c, int left, int top, int width,
                                 int height) {
    auto* b = new QPushButton(qs(c.text), parent);
    b->setGeometry(left, top, width, height);
    b->setAutoDefault(false);
    add(c, b);
    return b;
}

QGroupBox* FormBuilder::group(QWidget* parent, Control& c, int left, int top, int width,
                              int height) {
    auto* g = new QGroupBox(qs(c.text), parent);
    g->setGeometry(left, top, width, height);
    add(c, g);
    return g;
}

QPlainTextEdit* FormBuilder::memo(QWidget* parent, Control& c, int left, int top, int width,
                                  int height) {
    auto* m = new QPlainTextEdit(parent);
    QStringList lines;
    for (const std::string& line : c.lines)
        lines << qs(line);
    // Joining puts breaks between the lines only, so no empty line follows the last one, and an
    // empty list gives an empty memo.
    m->setPlainText(lines.join(QLatin1Char('\n')));
    // Tab moves on to the next control, as in a form; the memos hold no tab characters.
    m->setTabChangesFocus(true);
    m->setGeometry(left, top, width, height);
    add(c, m);
    m->setVisible(c.visible);
    return m;
}

UpDown* FormBuilder::upDown(QWidget* parent, Control& c, int left, int top, int width, int height) {
    auto* ud = new UpDown(QString::fromUtf8(c.name), parent);
    ud->setRange(c.minimum, c.maximum);
    ud->setPosition(c.position);
    ud->setGeometry(left, top, width, height);
    add(c, ud);
    return ud;
}

} // namespace kretos::gui
