// Page "Dane opracowania": the free-text memos of the study, and the two hidden blocks with
// the wording of the report's input and result sections.
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextOption>

#include "form_builder.h"

namespace kretos::gui {
namespace {

// Memos: 568 pixels wide at left 24, in black Arial; the title is centred and larger.
constexpr int kMemoLeft = 24;
constexpr int kMemoWidth = 568;

void styleMemo(QPlainTextEdit* memo, int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    memo->setFont(font);
    QPalette pal = memo->palette();
    pal.setColor(QPalette::Text, Qt::black);
    memo->setPalette(pal);
}

} // namespace

void buildProjectPage(FormBuilder& b, QWidget* page) {
    WindowState& w = b.w;
    const Geometry& g = w.GB_DaneOpracowania.geometry;
    QGroupBox* box = b.group(page, w.GB_DaneOpracowania, g.left, g.top, g.width, g.height);

    QPlainTextEdit* title = b.memo(box, w.RE_Tytul, kMemoLeft, 15, kMemoWidth, 65);
    styleMemo(title, 19);
    // The memos have no labels (their first lines are their headings): a screen reader names
    // them by these captions.
    title->setAccessibleName(QStringLiteral("Tytuł opracowania"));
    QTextOption centred = title->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    title->document()->setDefaultTextOption(centred);

    struct Row {
        Control& memo;
        int top, height;
        const char* caption;
    };
    const Row rows[] = {
        {w.RE_Inwestycja, 95, 73, "Inwestycja"},
        {w.RE_Inwestor, 183, 73, "Inwestor"},
        {w.RE_Projekt, 271, 73, "Projekt"},
        {w.RE_Projektant, 359, 73, "Projektant"},
        {w.RE_Data, 447, 41, "Data"},
    };
    for (const Row& r : rows) {
        QPlainTextEdit* memo = b.memo(box, r.memo, kMemoLeft, r.top, kMemoWidth, r.height);
        styleMemo(memo, 13);
        memo->setAccessibleName(QString::fromUtf8(r.caption));
    }

    // Never shown: they only carry the report's wording.
    for (Control* hidden : {&w.Dane_wyj, &w.Wyniki}) {
        QPlainTextEdit* m = b.memo(page, *hidden, -1000, 0, kMemoWidth, 100);
        m->setFocusPolicy(Qt::NoFocus);
        m->hide();
    }
}

} // namespace kretos::gui
