// The default profile rendered to PNG files under the test's output folder, to be looked at,
// and sampled where its elements must be.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include "app/app.h"
#include "canvas_painter.h"
#include "trajectory/probe.h"
#include "trajectory/profile_drawing.h"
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

} // namespace
} // namespace kretos
