/*
 * Pairs each control of the window state with its widget by name and copies values both ways. Each
 * Binding remembers what was last copied, so a difference from the widget reads as the user's
 * change and a difference from the state as the program's. copyIn updates that memory together
 * with the state, which keeps the next copyOut from rewriting a text the user is typing. copyOut
 * goes through the bindings first, then places the widgets that the layout moves, and last sizes
 * the picture's scroll area. The bindings hold plain pointers, so the controls and widgets must
 * outlive this object.
 */
#include "widget_sync.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include "canvas_view.h"
#include "labeled_edit.h"
#include "page_control.h"
#include "up_down.h"

namespace kretos::gui {
namespace {

QString memoText(const std::vector<std::string>& lines) {
    // The separator goes between lines and not after the last: "a" and "" give "a\n", which
    // memoLines splits back into the same two lines.
    QString text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i) text += QLatin1Char('\n');
        text += QString::fromStdString(lines[i]);
    }
    return text;
}

// A memo without text holds no line; otherwise every line, an empty last one included.
std::vector<std::string> memoLines(const QString& text) {
    std::vector<std::string> lines;
    // Splitting an empty string gives one empty line, not none, so this case has to leave early.
    if (text.isEmpty()) return lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines.push_back(line.toStdString());
    return lines;
}

void setGeometryIfChanged(QWidget* w, const QRect& r) {
    if (w->geometry() != r) w->setGeometry(r);
}

QRect rectOf(const Geometry& g) {
    return {g.left, g.top, g.width, g.height};
}

} // namespace

WidgetSync::WidgetSync(App& app, FormWidgets& form, PageControl* pages, QWidget* clientArea)
    : app_(app), form_(form), pages_(pages), clientArea_(clientArea) {
    // Controls without a widget get no binding, and both copy directions pass them over.
    for (Control* c : app_.w.all()) {
        QWidget* w = form_.find(c->name);
        if (!w) continue;
        Binding b{c, w, w, {}, {}, {}, -2, w->isEnabled(), !w->isHidden()};
        if (auto it = form_.labeled.find(c->name); it != form_.labeled.end()) b.outer = it->second;
        // isHidden tells the widget's own flag; isVisible would also be false for everything
        // inside a window not yet shown.
        b.visible = !b.outer->isHidden();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            b.qtext = e->text();
        else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
            b.qtext = m->toPlainText();
        // The state's text is taken as already on the widget: copyOut writes it only after it
        // changes from this value.
        b.text = c->kind == ControlKind::Memo ? std::string() : c->text;
        // A memo's remembered text comes from the state's lines. If the widget held anything else,
        // the next copyIn would take that for the user's edit.
        if (c->kind == ControlKind::Memo) b.qtext = memoText(c->lines);
        b.items = c->items;
        bindings_.push_back(std::move(b));
    }
}

void WidgetSync::copyIn() {
    WindowState& w = app_.w;
    w.Form1.clientWidth = clientArea_->width();
    w.Form1.clientHeight = clientArea_->height();
    w.PageControl1.itemIndex = pages_->currentIndex();
    app_.pageControlFrame = pages_->pageFrame();
    if (auto* scroll = form_.get<QScrollArea>("ScrollBox1")) {
        const int frame = scroll->frameWidth();
        // A frame 2 pixels thick gives 2, 2, 4, 4: the offset at the left and top, then what both
        // sides take together. copyOutPicture subtracts that width again.
        app_.scrollBoxFrame = {frame, frame, 2 * frame, 2 * frame};
        app_.scrollBarWidth = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr,
                                                           scroll->verticalScrollBar());
    }
    for (Binding& b : bindings_)
        copyInBinding(b);
}

void WidgetSync::copyInBinding(Binding& b) {
    Control& c = *b.control;
    switch (c.kind) {
    case ControlKind::LabeledEdit:
    case ControlKind::Edit: {
        const QString t = static_cast<QLineEdit*>(b.widget)->text();
        if (t != b.qtext) {
            b.qtext = t;
            // Both copies of the text change together; with b.text left behind, copyOut would set
            // the text again and throw the cursor to the start.
            c.text = b.text = t.toStdString();
        }
        break;
    }
    case ControlKind::Memo: {
        const QString t = static_cast<QPlainTextEdit*>(b.widget)->toPlainText();
        if (t != b.qtext) {
            b.qtext = t;
            c.lines = memoLines(t);
        }
        break;
    }
    case ControlKind::ComboBox:
        c.itemIndex = static_cast<QComboBox*>(b.widget)->currentIndex();
        break;
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        c.checked = static_cast<QAbstractButton*>(b.widget)->isChecked();
        break;
    case ControlKind::TrackBar:
        c.setPosition(static_cast<QSlider*>(b.widget)->value());
        break;
    // The other kinds, up-downs among them, are not read back here.
    default:
        break;
    }
}

void WidgetSync::copyOut() {
    for (Binding& b : bindings_)
        copyOutBinding(b);
    copyOutGeometry();
    copyOutPicture();
}

void WidgetSync::copyOutBinding(Binding& b) {
    Control& c = *b.control;
    QWidget* w = b.widget;
    // Blocks only this widget's own signals, and only until this function returns, early returns
    // included.
    const QSignalBlocker block(w);
    switch (c.kind) {
    case ControlKind::Form:
        if (w->windowTitle() != QString::fromStdString(c.text))
            w->setWindowTitle(QString::fromStdString(c.text));
        return; // the window's own visibility is not the state's business
    case ControlKind::PageControl:
        if (static_cast<PageControl*>(w)->currentIndex() != c.itemIndex)
            static_cast<PageControl*>(w)->setCurrentIndex(c.itemIndex);
        // Page controls and pages return before the common part below, so their enabled and
        // visible flags are not applied.
        return;
    case ControlKind::TabSheet:
        return;
    case ControlKind::LabeledEdit:
    case ControlKind::Edit:
        if (c.text != b.text) {
            b.text = c.text;
            b.qtext = QString::fromStdString(c.text);
            static_cast<QLineEdit*>(w)->setText(b.qtext);
            // setText leaves the cursor at the end, which would show only the tail of a text
            // longer than the field.
            static_cast<QLineEdit*>(w)->setCursorPosition(0);
        }
        // The cast needs an entry in form_.labeled for every control of this kind, since the
        // constructor takes outer from there.
        if (c.kind == ControlKind::LabeledEdit)
            static_cast<LabeledEdit*>(b.outer)->setCaption(QString::fromStdString(c.caption));
        break;
    case ControlKind::Memo:
        // Compared as lines, so the memory needs no second copy of them; after a copyIn both sides
        // agree and the memo keeps its cursor.
        if (memoLines(b.qtext) != c.lines) {
            b.qtext = memoText(c.lines);
            static_cast<QPlainTextEdit*>(w)->setPlainText(b.qtext);
        }
        break;
    case ControlKind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        if (c.items != b.items) {
            b.items = c.items;
            cb->clear();
            for (const std::string& item : c.items)
                cb->addItem(QString::fromStdString(item));
        }
        // Comes after the refill, because adding the first item to an empty list makes Qt select
        // it: with itemIndex -1 the index would be 0 here and is set back to -1.
        if (cb->currentIndex() != c.itemIndex) cb->setCurrentIndex(c.itemIndex);
        break;
    }
    case ControlKind::CheckBox:
        if (static_cast<QAbstractButton*>(w)->isChecked() != c.checked)
            static_cast<QAbstractButton*>(w)->setChecked(c.checked);
        break;
    case ControlKind::RadioButton: {
        // Set one by one, as the state has them: a project may leave all three unchecked.
        auto* rb = static_cast<QRadioButton*>(w);
        if (rb->isChecked() != c.checked) {
            // An exclusive button refuses to be unchecked, and checking one would uncheck its
            // siblings, whose signals are not blocked here.
            rb->setAutoExclusive(false);
            rb->setChecked(c.checked);
            rb->setAutoExclusive(true);
        }
        break;
    }
    case ControlKind::Button:
    case ControlKind::Label:
    case ControlKind::GroupBox:
        if (c.text != b.text) {
            b.text = c.text;
            const QString t = QString::fromStdString(c.text);
            if (auto* l = qobject_cast<QLabel*>(w))
                l->setText(t);
            else if (auto* g = qobject_cast<QGroupBox*>(w))
                g->setTitle(t);
            else if (auto* p = qobject_cast<QAbstractButton*>(w))
                p->setText(t);
        }
        break;
    case ControlKind::UpDown: {
        auto* ud = static_cast<UpDown*>(w);
        ud->setRange(c.minimum, c.maximum);
        ud->setPosition(c.position);
        break;
    }
    case ControlKind::TrackBar: {
        auto* tb = static_cast<QSlider*>(w);
        // The range goes first because a slider clamps its value: going from 0..10 to 0..100 with
        // position 50, setting the value first would leave 10.
        if (tb->minimum() != c.minimum || tb->maximum() != c.maximum)
            tb->setRange(c.minimum, c.maximum);
        if (tb->value() != c.position) tb->setValue(c.position);
        break;
    }
    default:
        break;
    }
    // Compared with the remembered flag and not with isEnabled(), which is also false while a
    // parent is disabled.
    if (b.enabled != c.enabled) {
        b.enabled = c.enabled;
        b.outer->setEnabled(c.enabled);
    }
    if (b.visible != c.visible) {
        b.visible = c.visible;
        b.outer->setVisible(c.visible);
        // A panel that appears goes above its siblings, so they do not cover it.
        if (c.visible && c.kind == ControlKind::Panel) b.outer->raise();
    }
}

void WidgetSync::copyOutGeometry() {
    WindowState& w = app_.w;
    setGeometryIfChanged(pages_, rectOf(w.PageControl1.geometry));
    for (Control* c : {&w.GB_DaneOpracowania, &w.GroupBoxRura, &w.GB_Trajektoria, &w.GB_AnalizaNapr,
                       &w.P_Oprogramie, &w.P_SkladRaport})
        if (QWidget* widget = form_.find(c->name))
            setGeometryIfChanged(widget, rectOf(c->geometry));
    if (QWidget* tb = form_.find("TrackBar1"))
        setGeometryIfChanged(tb, rectOf(w.TrackBar1.geometry));
}

void WidgetSync::copyOutPicture() {
    WindowState& w = app_.w;
    auto* scroll = form_.get<QScrollArea>("ScrollBox1");
    auto* image = form_.get<CanvasView>("Image1");
    auto* marker = form_.get<CanvasView>("Image_Kreska");
    // Without all three widgets nothing is done, the scroll area's own geometry included.
    if (!scroll || !image || !marker) return;

    // The core decides whether the picture needs the vertical scroll bar; the area follows.
    const Control& box = w.ScrollBox1;
    // With a box 600 wide and a frame taking 4, 596 remain: a clientWidth of 596 means no bar, a
    // smaller one means the core has left room for it.
    const bool bar = box.clientWidth < box.geometry.width - app_.scrollBoxFrame.width;
    const Qt::ScrollBarPolicy policy = bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (scroll->verticalScrollBarPolicy() != policy) scroll->setVerticalScrollBarPolicy(policy);
    setGeometryIfChanged(scroll, rectOf(box.geometry));

    const QRect imageRect = rectOf(w.Image1.geometry);
    const QRect markerRect = rectOf(w.Image_Kreska.geometry);
    QWidget* content = scroll->widget();
    // QRect::right() is left + width - 1, hence the + 1: an image at 0 with width 500 has right
    // 499 and needs 500. The 0 keeps the content at least one pixel in size when both rectangles
    // are empty.
    const QSize contentSize(std::max({imageRect.right(), markerRect.right(), 0}) + 1,
                            std::max({imageRect.bottom(), markerRect.bottom(), 0}) + 1);
    if (content->size() != contentSize) content->resize(contentSize);
    setGeometryIfChanged(image, imageRect);
    setGeometryIfChanged(marker, markerRect);
    image->setCanvas(&app_.image1, app_.image1Generation);
    marker->setCanvas(&app_.imageKreska, app_.image1Generation);
}

} // namespace kretos::gui
