#pragma once
// Reading a display list back as strokes and texts, for the picture and probe tests.
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/picture_layout.h"
#include "drawing/canvas.h"
#include "trajectory/trajectory.h"

namespace kretos::testing {

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A move-to and the line-tos that follow it, with the pen they were painted in.
struct Stroke {
    std::vector<Point> points; // points[0] is the move-to
    Rgb color;
    int width = 1;
    bool dashed = false;
    std::size_t firstOp = 0; // index of the move-to in the list
};

struct Text {
    int x = 0, y = 0;
    std::string text;
    int size = 0;
    bool bold = false;
    std::size_t op = 0;
};

// Replays the pen and font state of a canvas (a fresh canvas: black pen of width 1, solid).
inline std::vector<Stroke> strokes(const Canvas& c) {
    std::vector<Stroke> out;
    Rgb color{};
    int width = 1;
    bool dashed = false;
    for (std::size_t i = 0; i < c.ops.size(); ++i) {
        const CanvasOp& op = c.ops[i];
        switch (op.kind) {
        case CanvasOp::PenColor:
            color = op.color;
            break;
        case CanvasOp::PenWidth:
            width = op.value;
            break;
        case CanvasOp::PenStyle:
            dashed = op.value != 0;
            break;
        case CanvasOp::MoveTo:
            out.push_back({{{op.x, op.y}}, color, width, dashed, i});
            break;
        case CanvasOp::LineTo:
            if (!out.empty()) out.back().points.push_back({op.x, op.y});
            break;
        default:
            break;
        }
    }
    return out;
}

inline std::vector<Text> texts(const Canvas& c) {
    std::vector<Text> out;
    int size = 0;
    bool bold = false;
    for (std::size_t i = 0; i < c.ops.size(); ++i) {
        const CanvasOp& op = c.ops[i];
        if (op.kind == CanvasOp::FontSize) size = op.value;
        if (op.kind == CanvasOp::FontBold) bold = op.value != 0;
        if (op.kind == CanvasOp::TextOut) out.push_back({op.x, op.y, op.text, size, bold, i});
    }
    return out;
}

// The two-point stroke from a to b, if the canvas has one.
inline std::optional<Stroke> findLine(const Canvas& c, Point a, Point b) {
    for (const Stroke& s : strokes(c))
        if (s.points.size() == 2 && s.points[0] == a && s.points[1] == b) return s;
    return std::nullopt;
}

// The last such stroke: what ends up on top.
inline std::optional<Stroke> findLastLine(const Canvas& c, Point a, Point b) {
    std::optional<Stroke> found;
    for (const Stroke& s : strokes(c))
        if (s.points.size() == 2 && s.points[0] == a && s.points[1] == b) found = s;
    return found;
}

inline std::optional<Text> findText(const Canvas& c, const std::string& text) {
    for (const Text& t : texts(c))
        if (t.text == text) return t;
    return std::nullopt;
}

// The default inputs recomputed with a picture W pixels wide.
inline void recomputeAtWidth(App& app, int W) {
    setDrawingWidth(app, W);
    RysujTraj(app);
}

} // namespace kretos::testing
