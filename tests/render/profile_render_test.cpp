// The default profile rendered to PNG files under the test's output folder, to be looked at,
// and sampled where its elements must be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <cstdlib>

#include "app/app.h"
#include "app/picture_layout.h"
#include "canvas_painter.h"
#include "trajectory/probe.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

QString outputPath(const char* name) {
    QDir().mkpath(KRETOS_RENDER_TEST_OUTPUT);
    return QDir(KRETOS_RENDER_TEST_OUTPUT).filePath(name);
}

TEST(ProfileRender, DefaultProfileAt814) {
    App app;
    setDrawingWidth(app, 814);
    RysujTraj(app);
    ASSERT_TRUE(render::writeCanvasPng(app.image1, outputPath("profile_default_814.png")));
    const QImage img = render::renderCanvas(app.image1);
    ASSERT_EQ(img.size(), QSize(814, app.image1.height));
    const QRgb profile = qRgb(227, 135, 71), green = qRgb(0, 128, 0);
    EXPECT_EQ(img.pixel(10, 33), green);                // entry level
    EXPECT_EQ(img.pixel(600, 25), green);               // exit level
    EXPECT_EQ(img.pixel(380, 74), profile);             // bottom DC
    EXPECT_EQ(img.pixel(394, 74), qRgb(255, 255, 255)); // its gap
    EXPECT_EQ(img.pixel(250, 69), profile);             // on arc ED (column 250 at y = 69)
    EXPECT_EQ(img.pixel(145, 120), qRgb(0, 0, 0));      // extension line at E
    // The marker's own picture: one blue column.
    const QImage marker = render::renderCanvas(app.imageKreska);
    EXPECT_EQ(marker.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(marker.pixel(0, 99), qRgb(0, 0, 255));
}

TEST(ProfileRender, WithObstacles) {
    App app;
    setDrawingWidth(app, 1000);
    app.Przeszkody.replace({{4, 60, 0, 0}, {3, 100, 0, 0}, {15, 150, 0, 0}, {8, 30, 0, 1}});
    RysujTraj(app);
    // One more entered and one deleted since the last repaint.
    app.w.LE_WprowOdlegPrzesz.text = "180,0";
    app.w.LE_ZaglPrzesz.text = "1,0";
    B_WprowadzPrzeszkClick(app);
    ASSERT_TRUE(render::writeCanvasPng(app.image1, outputPath("profile_obstacles_1000.png")));
    const QImage img = render::renderCanvas(app.image1);
    const double S = app.g.skala;
    const QRgb red = qRgb(255, 0, 0);
    // The cross at 60 m, 4 m: centre x = 42 + rnd(S * 60), y = 25 + rnd(S * 6).
    const int x = 42 + qRound(S * 60), y = 25 + qRound(S * 6);
    EXPECT_EQ(img.pixel(x, y - 4), red);
    EXPECT_EQ(img.pixel(x + 4, y), red);
    EXPECT_EQ(img.pixel(x + 5, y), qRgb(255, 255, 255)); // end point left out
    // The deleted one at 30 m is not drawn.
    const int xd = 42 + qRound(S * 30), yd = 25 + qRound(S * 10);
    EXPECT_NE(img.pixel(xd, yd - 4), red);
}

// The rectangle inside `area` covered by near-black ink (glyphs and black lines).
QRect inkBox(const QImage& img, QRect area) {
    QRect box;
    area = area.intersected(img.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) box |= QRect(x, y, 1, 1);
        }
    return box;
}

// Painted three times as large, the profile is the same picture scaled: every text's ink
// covers three times its box (texts grow with the lines), and the large picture shrunk back
// matches the picture at its own size.
TEST(ProfileRender, ThreeTimesLargerIsTheSamePictureScaled) {
    App app;
    setDrawingWidth(app, 814);
    RysujTraj(app);
    const Canvas& c = app.image1;
    const QImage one = render::renderCanvas(c);
    const QImage three = render::renderCanvas(c, 3.0);
    ASSERT_EQ(three.size(), one.size() * 3);
    three.save(outputPath("profile_default_814_x3.png"));

    int size = 11;
    bool bold = false;
    int texts = 0;
    for (const CanvasOp& op : c.ops) {
        if (op.kind == CanvasOp::FontSize) size = op.value;
        if (op.kind == CanvasOp::FontBold) bold = op.value != 0;
        if (op.kind != CanvasOp::TextOut) continue;
        const QFontMetrics m(render::canvasFont(size, bold));
        const QString text = QString::fromStdString(op.text);
        const QRect area(op.x, op.y, m.horizontalAdvance(text), m.height());
        const QRect small = inkBox(one, area);
        const QRect large = inkBox(three, QRect(area.topLeft() * 3, area.size() * 3));
        ASSERT_FALSE(small.isEmpty()) << op.text;
        // Within one canvas pixel (three large ones) on every side, hinting included.
        EXPECT_NEAR(large.left(), 3 * small.left(), 3) << op.text;
        EXPECT_NEAR(large.top(), 3 * small.top(), 3) << op.text;
        EXPECT_NEAR(large.right() + 1, 3 * (small.right() + 1), 3) << op.text;
        EXPECT_NEAR(large.bottom() + 1, 3 * (small.bottom() + 1), 3) << op.text;
        ++texts;
    }
    EXPECT_EQ(texts, 18);

    // Shrunk back, the picture differs only along the edges of strokes and glyphs.
    const QImage back = three.scaled(one.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int differing = 0, inked = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            inked += one.pixel(x, y) != qRgb(255, 255, 255);
            differing += std::abs(qGray(one.pixel(x, y)) - qGray(back.pixel(x, y))) > 96;
        }
    EXPECT_GT(inked, 5000);
    EXPECT_LT(differing, inked / 20) << differing << " of " << inked;

    // The device's resolution plays no part: on a 300-dpi image at the same scale the texts
    // are as large as on a 96-dpi one, pixel for pixel.
    QImage fine(one.size(), QImage::Format_RGB32);
    fine.setDotsPerMeterX(11811);
    fine.setDotsPerMeterY(11811);
    fine.fill(Qt::white);
    QPainter painter(&fine);
    render::paintCanvas(painter, c);
    painter.end();
    EXPECT_EQ(fine, one);
}

// The same list fitted into a page rectangle of another shape keeps its proportions and is
// centred there.
TEST(ProfileRender, FittedIntoARectangleKeepsItsProportions) {
    Canvas c;
    c.reset(100, 50);
    c.brushColor({0, 0, 0});
    c.fillRect(0, 0, 100, 50);
    QImage page(400, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    EXPECT_DOUBLE_EQ(render::paintCanvas(painter, c, QRectF(0, 0, 400, 400)), 4.0);
    painter.end();
    EXPECT_EQ(inkBox(page, page.rect()), QRect(0, 100, 400, 200));
}

// The same routine puts the profile on paper: on an A4 page at 600 dpi the picture fills the
// printable width, and the painter is asked only for the page rectangle.
TEST(ProfileRender, OntoAPdfPage) {
    App app;
    setDrawingWidth(app, 814);
    RysujTraj(app);
    const QString path = outputPath("profile_default_a4.pdf");
    QPdfWriter pdf(path);
    pdf.setResolution(600);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pdf);
    const QRectF page(0, 0, pdf.width(), pdf.height());
    const double scale = render::paintCanvas(painter, app.image1, page);
    painter.end();
    EXPECT_NEAR(scale, page.width() / 814.0, 1e-9);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    // The texts are the face's glyphs, embedded.
    EXPECT_TRUE(bytes.contains("LiberationSans")) << bytes.left(200).toStdString();
}

} // namespace
} // namespace kretos
