#include "text_block.h"

#include <QTextLayout>
#include <algorithm>

#include "report_fonts.h"

namespace kretos::report {
namespace {

// A text up to this long is laid out in one piece, as it always was.
constexpr qsizetype kWholeLayoutChars = 16384;

struct LayoutStyle {
    QFont font;
    QTextOption option;
    bool wrap = false;
    double available = 0; // px for the text of a line
};

// One line as laid out by Qt, before the block places it.
struct RawLine {
    qsizetype start = 0, length = 0; // in the text given to layoutLines
    double width = 0, height = 0;
    QList<QGlyphRun> runs;
};

std::vector<RawLine> layoutLines(const QString& text, const LayoutStyle& style) {
    std::vector<RawLine> lines;
    QTextLayout layout(text, style.font, const_cast<QPaintDevice*>(designDevice()));
    layout.setTextOption(style.option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(style.wrap ? style.available : 1e6);
        line.setPosition(QPointF(0, 0));
        lines.push_back(
            {line.textStart(), line.textLength(), line.naturalTextWidth(), line.height(), {}});
    }
    layout.endLayout();
    // Glyphs are taken after the layout ends: runs of each line at its own origin.
    for (int i = 0; i < layout.lineCount(); ++i)
        lines[static_cast<size_t>(i)].runs = layout.lineAt(i).glyphRuns();
    return lines;
}

// A long text's lines, laid out a window of `window` characters at a time: Qt's layout of one
// long run of text takes time that grows with the square of its length. A window's last line
// may be cut by the window's end, so it is laid out again as the next window's first; a line
// is never affected by text after the line that follows it.
std::vector<RawLine> layoutLongText(const QString& text, const LayoutStyle& style,
                                    qsizetype window) {
    if (text.isEmpty()) return layoutLines(text, style); // its one empty line
    std::vector<RawLine> lines;
    qsizetype pos = 0;
    qsizetype size = window;
    while (pos < text.size()) {
        // A paragraph ends a window where one ends within it: lines never run past it.
        qsizetype end = std::min(text.size(), pos + size);
        const qsizetype inWindow =
            QStringView(text).sliced(pos, end - pos).indexOf(QChar::LineSeparator);
        const bool toSeparator = inWindow >= 0;
        if (toSeparator) end = pos + inWindow + 1;
        std::vector<RawLine> part = layoutLines(text.sliced(pos, end - pos), style);
        const bool complete = end == text.size() || toSeparator;
        if (!complete && part.size() < 2) {
            // One line fills the whole window (no wrapping, or no break that fits): a larger
            // window, growing so that the total work stays in proportion to the text.
            size *= 2;
            continue;
        }
        // Cut by the window, or the empty line after the paragraph's break, which begins the
        // next paragraph (unless the text ends there, as it would on its own).
        if (!complete || (toSeparator && end < text.size())) part.pop_back();
        for (RawLine& line : part) {
            line.start += pos;
            lines.push_back(std::move(line));
        }
        pos = complete ? end : lines.back().start + lines.back().length;
        size = window;
    }
    return lines;
}

} // namespace

TextBlock layoutTextBlock(const QString& text, const TextObject& style, double boxWidth,
                          bool wrap) {
    // Counted before the line breaks become separators; the same count.
    return layoutTextBlock(text, style, boxWidth, wrap,
                           text.size() <= kWholeLayoutChars ? 0 : kTextLayoutWindow);
}

TextBlock layoutTextBlock(const QString& text, const TextObject& style, double boxWidth, bool wrap,
                          qsizetype window) {
    TextBlock block;
    QString body = text;
    body.remove(u'\r');
    body.replace(u'\n', QChar::LineSeparator);

    LayoutStyle layout;
    layout.font = designFont(style.fontFamily, style.fontPx, style.bold, style.italic);
    layout.option.setUseDesignMetrics(true);
    layout.option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                   : QTextOption::NoWrap);
    layout.option.setAlignment(Qt::AlignLeft);
    layout.wrap = wrap;
    layout.available = std::max(1.0, boxWidth - 2 * kTextPadX);

    const std::vector<RawLine> lines =
        window <= 0 ? layoutLines(body, layout) : layoutLongText(body, layout, window);

    double y = kTextPadY;
    double widest = 0;
    block.lines.reserve(lines.size());
    for (const RawLine& line : lines) {
        TextBlockLine out;
        out.text = body.mid(line.start, line.length);
        out.text.remove(QChar::LineSeparator);
        out.width = line.width;
        out.height = line.height;
        out.top = y;
        const double spare = layout.available - out.width;
        switch (style.hAlign) {
        case HAlign::Left:
            out.x = kTextPadX;
            break;
        case HAlign::Center:
            out.x = kTextPadX + spare / 2;
            break;
        case HAlign::Right:
            out.x = kTextPadX + spare;
            break;
        }
        out.runs = line.runs;
        widest = std::max(widest, out.width);
        y += out.height + style.lineSpacing;
        block.lines.push_back(std::move(out));
    }
    block.naturalWidth = widest + 2 * kTextPadX;
    block.contentHeight = block.lines.empty() ? 0 : y - style.lineSpacing + kTextPadY;
    return block;
}

} // namespace kretos::report
