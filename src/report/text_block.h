#pragma once
// A text object's lines, laid out once in design pixels: where each line stands inside the
// object and its glyphs, ready to be painted on any device.
#include <QGlyphRun>
#include <QList>
#include <QString>
#include <vector>

#include "report_template.h"

namespace kretos::report {

// Inner gap of a text object between its frame and its text, px.
inline constexpr double kTextPadX = 2;
inline constexpr double kTextPadY = 1;

struct TextBlockLine {
    QString text;          // for look-ups and tests; the glyphs are what is painted
    double x = 0;          // left of the line's glyph origin inside the object, px
    double top = 0;        // top of the line inside the object, px (padding included)
    double height = 0;     // the line's own height, px (without the added line spacing)
    double width = 0;      // natural width of the line's text, px
    QList<QGlyphRun> runs; // glyph positions relative to (x, top)
};

struct TextBlock {
    std::vector<TextBlockLine> lines;
    double naturalWidth = 0;  // the widest line plus padding, px
    double contentHeight = 0; // from the object's top to below its last line, padding included
};

// Lays the text out for an object of `boxWidth` px: wrapped at that width less its padding
// when `wrap` is set, lines separated by '\n' (a CR before it is dropped), aligned as asked.
// A long text is laid out a window at a time, in time in proportion to its length.
TextBlock layoutTextBlock(const QString& text, const TextObject& style, double boxWidth, bool wrap);

// Characters laid out at a time in a long text.
inline constexpr qsizetype kTextLayoutWindow = 4096;

// The same, laid out `window` characters at a time (paragraphs apart, windows grown where one
// line fills a window), or in one piece for a `window` of 0. Every window gives the lines the
// whole text would.
TextBlock layoutTextBlock(const QString& text, const TextObject& style, double boxWidth, bool wrap,
                          qsizetype window);

} // namespace kretos::report
