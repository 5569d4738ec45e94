/*
 * Keeps a caption and an edit in one widget, with the edit fixed in the parent while the caption
 * may change its width. place stores the edit's rectangle and setCaption changes the text; both
 * end in relayout, which derives the geometry of the widget and its two children. The free
 * functions derive accessible names from captions and style edits as result or status fields.
 */
#include "labeled_edit.h"

#include <QLabel>
#include <QLineEdit>

namespace kretos::gui {

LabeledEdit::LabeledEdit(const QString& name, const QString& caption, QWidget* parent)
    : QWidget(parent), label_(new QLabel(caption, this)), edit_(new QLineEdit(this)) {
    edit_->setObjectName(name);
    label_->setObjectName(name + QStringLiteral("_caption"));
    label_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_->setBuddy(edit_);
    if (!caption.isEmpty()) edit_->setAccessibleName(accessibleCaption(caption));
    // The field's own text is all the key filter lets in; no input method composes around it.
    edit_->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void LabeledEdit::place(int editLeft, int top, int editWidth, int height) {
    editLeft_ = editLeft;
    top_ = top;
    editWidth_ = editWidth;
    height_ = height;
    relayout();
}

void LabeledEdit::setCaption(const QString& caption) {
    if (label_->text() == caption) return;
    label_->setText(caption);
    if (!caption.isEmpty()) edit_->setAccessibleName(accessibleCaption(caption));
    relayout();
}

void LabeledEdit::relayout() {
    const int captionWidth =
        label_->text().isEmpty() ? 0 : label_->fontMetrics().horizontalAdvance(label_->text()) + 1;
    // For an edit at 100 and a caption text 40 pixels wide, captionWidth is 41 and left is 100 -
    // 46 = 54; the edit then sits at 46 inside the widget, still 100 in the parent. Without a
    // caption the gap is dropped too.
    const int left = editLeft_ - (captionWidth ? captionWidth + kCaptionGap : 0);
    setGeometry(left, top_, editLeft_ + editWidth_ - left, height_);
    label_->setGeometry(0, 0, captionWidth, height_);
    edit_->setGeometry(editLeft_ - left, 0, editWidth_, height_);
    label_->setVisible(captionWidth > 0);
}

QString accessibleCaption(const QString& caption) {
    QString name = caption.trimmed();
    // The second trim removes a space before the colon; only one colon is taken off.
    if (name.endsWith(QLatin1Char(':'))) name = name.chopped(1).trimmed();
    return name;
}

void makeResultField(QLineEdit* edit) {
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::ClickFocus);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Window));
    edit->setPalette(pal);
}

void makeStatusLine(QLineEdit* edit) {
    makeResultField(edit);
    edit->setAlignment(Qt::AlignCenter);
    // Taken after makeResultField, whose base colour is replaced below.
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, pal.color(QPalette::ToolTipText));
    edit->setPalette(pal);
}

} // namespace kretos::gui
