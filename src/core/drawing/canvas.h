#pragma once
// A picture as a display list: the canvas operations in canvas pixels, in the order they were
// painted, independent of any device. Everything is measured in the list's own pixels, font
// sizes included, so one painter routine can replay it onto the window, a PNG, a printer or a
// PDF at any scale with lines and texts keeping their proportions. Tests read it directly.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace kretos {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct CanvasOp {
    enum Kind {
        PenColor,   // color
        PenWidth,   // value
        PenStyle,   // value: 0 solid, 1 dashed
        BrushColor, // color
        FillRect,   // x, y, x2, y2 (right and bottom exclusive)
        MoveTo,     // x, y
        LineTo,     // x, y (end point not painted)
        FontSize,   // value: character height in canvas pixels (the font's pixel size)
        FontBold,   // value: 0 regular, 1 bold
        TextOut,    // x, y top-left, text
    };
    Kind kind;
    int x = 0, y = 0, x2 = 0, y2 = 0;
    int value = 0;
    Rgb color;
    std::string text;
};

struct Canvas {
    int width = 0;
    int height = 0;
    std::vector<CanvasOp> ops;

    // Discards the picture: a new, empty canvas of that size.
    void reset(int w, int h) {
        width = w;
        height = h;
        ops.clear();
    }
    void penColor(Rgb c) { ops.push_back({CanvasOp::PenColor, 0, 0, 0, 0, 0, c, {}}); }
    void penWidth(int w) { ops.push_back({CanvasOp::PenWidth, 0, 0, 0, 0, w, {}, {}}); }
    void penDashed(bool dashed) { ops.push_back({CanvasOp::PenStyle, 0, 0, 0, 0, dashed, {}, {}}); }
    void brushColor(Rgb c) { ops.push_back({CanvasOp::BrushColor, 0, 0, 0, 0, 0, c, {}}); }
    void fillRect(int x1, int y1, int x2, int y2) {
        ops.push_back({CanvasOp::FillRect, x1, y1, x2, y2, 0, {}, {}});
    }
    void moveTo(int x, int y) { ops.push_back({CanvasOp::MoveTo, x, y, 0, 0, 0, {}, {}}); }
    void lineTo(int x, int y) { ops.push_back({CanvasOp::LineTo, x, y, 0, 0, 0, {}, {}}); }
    void line(int x1, int y1, int x2, int y2) {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }
    // Font size in canvas pixels (13 px is a 10-point font at 96 dpi, 11 px an 8-point one).
    void fontSize(int px) { ops.push_back({CanvasOp::FontSize, 0, 0, 0, 0, px, {}, {}}); }
    void fontBold(bool bold) { ops.push_back({CanvasOp::FontBold, 0, 0, 0, 0, bold, {}, {}}); }
    void textOut(int x, int y, std::string s) {
        ops.push_back({CanvasOp::TextOut, x, y, 0, 0, 0, {}, std::move(s)});
    }

    // Every operation of `other` moved by (dx, dy), painted after this canvas's own; the
    // canvas grows to hold `other` at that place.
    void append(const Canvas& other, int dx, int dy) {
        for (CanvasOp op : other.ops) {
            switch (op.kind) {
            case CanvasOp::FillRect:
                op.x2 += dx;
                op.y2 += dy;
                [[fallthrough]];
            case CanvasOp::MoveTo:
            case CanvasOp::LineTo:
            case CanvasOp::TextOut:
                op.x += dx;
                op.y += dy;
                break;
            default:
                break;
            }
            ops.push_back(std::move(op));
        }
        width = std::max(width, dx + other.width);
        height = std::max(height, dy + other.height);
    }
};

} // namespace kretos
