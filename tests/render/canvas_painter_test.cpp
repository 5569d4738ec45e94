// Replaying display lists: the canvas conventions the picture relies on.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include "canvas_painter.h"

namespace kretos {
namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlackPx = 0xff000000;

// Tests that set no pen rely on the state reset() leaves, which draws black lines one pixel wide
// on white.
Canvas blank(int w = 40, int h = 30) {
    Canvas c;
    c.reset(w, h);
    return c;
}

// QRect's right() and bottom() are inclusive, so `<=` visits exactly width × height pixels:
// QRect(30, 15, 1, 24) covers rows 15 to 38. The rectangle must lie inside the image.
int countColour(const QImage& img, QRect r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += img.pixel(x, y) == colour;
    return n;
}

TEST(CanvasPainter, OnePixelLineLeavesOutItsEndPoint) {
    Canvas c = blank();
    c.line(2, 2, 10, 2);    // horizontal
    c.line(2, 5, 2, 12);    // vertical
    c.line(5, 5, 12, 9);    // slanted
    c.line(20, 20, 20, 20); // no length: nothing
    const QImage img = render::renderCanvas(c);
    for (int x = 2; x < 10; ++x)
        EXPECT_EQ(img.pixel(x, 2), kBlackPx) << x;
    EXPECT_EQ(img.pixel(10, 2), kWhite);
    EXPECT_EQ(img.pixel(2, 11), kBlackPx);
    EXPECT_EQ(img.pixel(2, 12), kWhite);
    EXPECT_EQ(img.pixel(5, 5), kBlackPx);
    EXPECT_EQ(img.pixel(12, 9), kWhite);
    EXPECT_EQ(img.pixel(20, 20), kWhite);
    // Crisp: a horizontal line is one row of one colour, no antialiased neighbours.
    EXPECT_EQ(countColour(img, QRect(0, 1, 40, 1), kWhite), 40);
    EXPECT_EQ(countColour(img, QRect(0, 3, 40, 1), kWhite), 40);
}

TEST(CanvasPainter, PolylineContinuesFromTheCurrentPoint) {
    Canvas c = blank();
    c.moveTo(1, 1);
    c.lineTo(5, 1);
    c.lineTo(5, 6);
    const QImage img = render::renderCanvas(c);
    // The first stroke paints x 1 to 4 and leaves out (5, 1). lineTo must still move the current
    // point there, or the second stroke would not close the corner.
    EXPECT_EQ(img.pixel(4, 1), kBlackPx);
    EXPECT_EQ(img.pixel(5, 1), kBlackPx); // start of the second stroke
    EXPECT_EQ(img.pixel(5, 5), kBlackPx);
    EXPECT_EQ(img.pixel(5, 6), kWhite);
}

TEST(CanvasPainter, PenColourWidthAndDashes) {
    Canvas c = blank(60, 40);
    c.penColor({227, 135, 71});
    c.penWidth(3);
    c.line(5, 10, 50, 10);
    // Pen settings hold until changed, so colour and width are set back here before the thin lines
    // are drawn.
    c.penColor({0, 0, 0});
    c.penWidth(1);
    c.penDashed(true);
    c.line(30, 15, 30, 39);
    c.penDashed(false);
    c.line(40, 15, 40, 39);
    const QImage img = render::renderCanvas(c);
    const QRgb profile = qRgb(227, 135, 71);
    // A width of 3 centred on y = 10 covers rows 9 to 11. The white checks at 7 and 13 skip the
    // rows directly beside the stroke.
    for (int y : {9, 10, 11})
        EXPECT_EQ(img.pixel(20, y), profile) << y;
    EXPECT_EQ(img.pixel(20, 7), kWhite);
    EXPECT_EQ(img.pixel(20, 13), kWhite);
    // From 15 to 39 with the end left out is 24 rows. The dashed line must fill some but not all
    // of them, without fixing the dash pattern; the solid one must fill all 24, which shows that
    // dashing was switched off again.
    const int dashed = countColour(img, QRect(30, 15, 1, 24), kBlackPx);
    EXPECT_GT(dashed, 6);
    EXPECT_LT(dashed, 24);
    EXPECT_EQ(countColour(img, QRect(40, 15, 1, 24), kBlackPx), 24);
}

TEST(CanvasPainter, FillRectLeavesOutItsRightAndBottomEdges) {
    Canvas c = blank();
    c.brushColor({0, 128, 0});
    // The arguments are edges, not a size: with right = 10 the last green column is 9, whereas a
    // width of 10 from -2 would end at 7. The part left of column 0 is clipped.
    c.fillRect(-2, 0, 10, 5);
    const QImage img = render::renderCanvas(c);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(img.pixel(9, 4), qRgb(0, 128, 0));
    EXPECT_EQ(img.pixel(10, 4), kWhite);
    EXPECT_EQ(img.pixel(9, 5), kWhite);
}

TEST(CanvasPainter, TextTopLeftOverTheBrushColour) {
    Canvas c = blank(120, 40);
    c.brushColor({255, 255, 0});
    c.fontSize(10);
    c.fontBold(false);
    c.textOut(10, 8, "Poziom wejścia");
    const QImage img = render::renderCanvas(c);
    const QRgb yellow = qRgb(255, 255, 0);
    // The background starts at the text's top-left corner and not before it.
    EXPECT_EQ(img.pixel(10, 8), yellow);
    EXPECT_EQ(img.pixel(9, 8), kWhite);
    EXPECT_EQ(img.pixel(10, 7), kWhite);
    // Glyphs in black inside it.
    int dark = 0;
    // The yellow background has a qGray of 215, far above the limit of 64, so it is never counted
    // as ink.
    for (int y = 8; y < 30; ++y)
        for (int x = 10; x < 110; ++x)
            dark += qGray(img.pixel(x, y)) < 64;
    EXPECT_GT(dark, 30);
}

TEST(CanvasPainter, FontSizeAndBoldness) {
    // Returns the number of dark pixels and the lowest row that holds one.
    auto inked = [](int size, bool bold) {
        Canvas c = blank(200, 60);
        c.fontSize(size);
        c.fontBold(bold);
        c.textOut(0, 0, "Punkt wyjścia");
        const QImage img = render::renderCanvas(c);
        int n = 0, bottom = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (qGray(img.pixel(x, y)) < 128) ++n, bottom = std::max(bottom, y);
        return std::pair{n, bottom};
    };
    const auto regular8 = inked(8, false);
    const auto regular10 = inked(10, false);
    const auto bold10 = inked(10, true);
    // The text's top is fixed at row 0, so a larger size shows as a lower last row. Boldness is
    // compared by the amount of ink, as it need not change the height.
    EXPECT_GT(regular10.second, regular8.second);
    EXPECT_GT(bold10.first, regular10.first);
}

TEST(CanvasPainter, PngFileAndItsFailures) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Canvas c = blank(33, 21);
    c.line(0, 0, 10, 10);
    const QString path = dir.filePath("c.png");
    ASSERT_TRUE(render::writeCanvasPng(c, path));
    const QImage back(path);
    EXPECT_EQ(back.size(), QSize(33, 21));
    EXPECT_EQ(back.pixel(1, 1), kBlackPx);
    EXPECT_FALSE(render::writeCanvasPng(c, dir.filePath("missing/folder/c.png")));
    EXPECT_FALSE(render::writeCanvasPng(blank(0, 0), dir.filePath("empty.png")));
    // Refused rather than asking for gigabytes.
    EXPECT_TRUE(render::renderCanvas(blank(20000, 20000)).isNull());
}

TEST(CanvasPainter, FarCoordinatesAreHarmless) {
    Canvas c = blank();
    c.penWidth(3);
    c.line(-3000000, 5, 3000000, 5);
    c.penWidth(1);
    c.line(-1000000, -1000000, 1000000, 1000000);
    const QImage img = render::renderCanvas(c);
    EXPECT_NE(img.pixel(20, 5), kWhite);
    // The diagonal runs through (20, 20), so cutting the line down to the image must not shift it.
    EXPECT_EQ(img.pixel(20, 20), kBlackPx);
}

} // namespace
} // namespace kretos
