#pragma once
// Builds the window's widgets from the window state: every widget of a control gets the
// control's name as objectName and starts with the control's texts, captions, hints, items
// and states. Positions are the design's, in pixels within the parent.
#include <QString>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "app/window_state.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace kretos::gui {

class LabeledEdit;
class UpDown;

// The widget of every control by its name (for a labelled edit: its QLineEdit) and the
// caption composites of the labelled edits.
struct FormWidgets {
    std::unordered_map<std::string, QWidget*> byName;
    std::unordered_map<std::string, LabeledEdit*> labeled;

    QWidget* find(const std::string& name) const;
    template <class T> T* get(const std::string& name) const;
};

QString qs(const std::string& s);

class FormBuilder {
public:
    FormBuilder(WindowState& state, FormWidgets& widgets) : w(state), form(widgets) {}

    WindowState& w;

    // A labelled input field: caption to the left of an edit at (editLeft, top).
    LabeledEdit* input(QWidget* parent, Control& c, int editLeft, int top, int width,
                       int height = 21);
    // A read-only result field on the window colour.
    LabeledEdit* result(QWidget* parent, Control& c, int editLeft, int top, int width,
                        int height = 21);
    // A result field with its text centred on the tool-tip colour.
    LabeledEdit* status(QWidget* parent, Control& c, int editLeft, int top, int width,
                        int height = 21);
    // A plain read-only read-out without caption.
    QLineEdit* readOut(QWidget* parent, Control& c, int left, int top, int width, int height = 21);
    QLabel* label(QWidget* parent, Control& c, int left, int top, int width = -1, int height = 15);
    // A label that is no control of its own (grid captions).
    QLabel* text(QWidget* parent, const QString& text, int left, int top, int width, int height,
                 Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
    QComboBox* combo(QWidget* parent, Control& c, int left, int top, int width, int height = 22);
    QRadioButton* radio(QWidget* parent, Control& c, int left, int top);
    QCheckBox* check(QWidget* parent, Control& c, int left, int top);
    QPushButton* button(QWidget* parent, Control& c, int left, int top, int width, int height);
    QGroupBox* group(QWidget* parent, Control& c, int left, int top, int width, int height);
    QPlainTextEdit* memo(QWidget* parent, Control& c, int left, int top, int width, int height);
    UpDown* upDown(QWidget* parent, Control& c, int left, int top, int width, int height);
    // Registers a widget built elsewhere under its control's name.
    void add(Control& c, QWidget* widget);
    // The order in which Tab visits the controls of a page, each right after the one before.
    void tabOrder(std::initializer_list<const Control*> controls);

private:
    LabeledEdit* labeled(QWidget* parent, Control& c, int editLeft, int top, int width, int height);
    FormWidgets& form;
};

// Ties a caption label to the control it names: the label's buddy, and its caption as the
// control's accessible name.
void nameAfterLabel(QWidget* control, QLabel* label);

// The pages, the about panel and the report panel, each in its own file.
void buildProjectPage(FormBuilder& b, QWidget* page);
void buildPipePage(FormBuilder& b, QWidget* page);
void buildTrajectoryPage(FormBuilder& b, QWidget* page);
void buildStressPage(FormBuilder& b, QWidget* page);
void buildAboutPanel(FormBuilder& b, QWidget* clientArea);
void buildReportPanel(FormBuilder& b, QWidget* clientArea);

template <class T> T* FormWidgets::get(const std::string& name) const {
    return qobject_cast<T*>(find(name));
}

} // namespace kretos::gui
