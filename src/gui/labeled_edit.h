#pragma once
// A single-line edit with its caption to the left, the way every numeric field and result
// field of the window looks. The QLineEdit carries the control's name as its objectName, so
// findChild<QLineEdit*>("LE_Dz") finds the field; the caption is a QLabel beside it.
#include <QWidget>

class QLabel;
class QLineEdit;

namespace kretos::gui {

class LabeledEdit : public QWidget {
    Q_OBJECT
public:
    // Gap between the caption's right edge and the edit, in pixels.
    static constexpr int kCaptionGap = 5;

    LabeledEdit(const QString& name, const QString& caption, QWidget* parent);

    QLineEdit* edit() const { return edit_; }
    QLabel* label() const { return label_; }

    // Places the edit at (editLeft, top) in the parent with the given size; the caption
    // ends kCaptionGap pixels to its left and the widget covers no more than both.
    void place(int editLeft, int top, int editWidth, int height = 21);
    // The caption, which is also the edit's accessible name; an edit without a caption keeps
    // the name it was given.
    void setCaption(const QString& caption);

private:
    void relayout();

    QLabel* label_;
    QLineEdit* edit_;
    int editLeft_ = 0, top_ = 0, editWidth_ = 60, height_ = 21;
};

// The name assistive technology announces for a control captioned caption: the caption
// without the spaces around it and without a closing colon ("Przykrycie [m]: " -> "Przykrycie
// [m]").
QString accessibleCaption(const QString& caption);

// A result field: read-only, on the window colour, reached by the mouse but not by Tab.
void makeResultField(QLineEdit* edit);
// A status line: a result field with its text centred on the tool-tip colour.
void makeStatusLine(QLineEdit* edit);

} // namespace kretos::gui
