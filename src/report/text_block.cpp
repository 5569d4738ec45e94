#include "text_block.h"

#include <QTextLayout>
#include <algorithm>

#include "report_fonts.h"

namespace kretos::report {

TextBlock layoutTextBlock(const QString& text, const TextObject& style, double boxWidth,
                          bool wrap) {
    TextBlock block;
    QString body = text;
    body.remove(u'\r');
    body.replace(u'\n', QChar::LineSeparator);

    const QFont font = designFont(style.fontFamily, style.fontPx, style.bold, style.italic);
    QTextLayout layout(body, font, const_cast<QPaintDevice*>(designDevice()));
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);

    const double available = std::max(1.0, boxWidth - 2 * kTextPadX);
    double y = kTextPadY;
    double widest = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? available : 1e6);
        line.setPosition(QPointF(0, 0));
        TextBlockLine out;
        out.text = body.mid(line.textStart(), line.textLength());
        out.text.remove(QChar::LineSeparator);
        out.width = line.naturalTextWidth();
        out.height = line.height();
        out.top = y;
        const double spare = available - out.width;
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
        widest = std::max(widest, out.width);
        y += out.height + style.lineSpacing;
        block.lines.push_back(std::move(out));
    }
    layout.endLayout();
    // Glyphs are taken after the layout ends: runs of each line at its own origin.
    for (int i = 0; i < layout.lineCount(); ++i)
        block.lines[static_cast<size_t>(i)].runs = layout.lineAt(i).glyphRuns();
    block.naturalWidth = widest + 2 * kTextPadX;
    block.contentHeight = block.lines.empty() ? 0 : y - style.lineSpacing + kTextPadY;
    return block;
}

} // namespace kretos::report
