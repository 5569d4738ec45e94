#include "app/picture_layout.h"

#include <algorithm>

#include "app/app.h"
#include "trajectory/drawing_geometry.h"
#include "trajectory/profile_drawing.h"

namespace kretos {
namespace {

using namespace drawing;

// ScrollBox1 sits this far from its page's left and bottom edges.
constexpr int kScrollBoxLeft = 4;
constexpr int kScrollBoxBottom = 4;
// TrackBar1's handle is 23 pixels long: the slider, W - 61 pixels wide, moves its handle's
// middle column by one pixel per position over maxSuwaka = W - 84 positions.
constexpr int kTrackBarHandle = 23;
// Canvas column 42 + p, the station of position p, lies at x = 40 + p in the scroll box's
// client area, the picture's left edge being 2 pixels left of it.
constexpr int kStationLeft = kMargX + kImageLeft;

// Scroll box, picture and slider for the window's size; leaves szerRys, skala and maxSuwaka
// for the painting and the probe.
void layOut(App& app) {
    WindowState& w = app.w;
    Globals& g = app.g;
    Control& box = w.ScrollBox1;

    box.geometry.width = w.Form1.clientWidth - 12;
    box.geometry.height = w.Form1.clientHeight - 350;

    // The picture's height follows a provisional scale from the window's width, not the final
    // one.
    g.szerRys = w.Form1.clientWidth - 9;
    g.skala = scaleFor(g, g.szerRys);
    w.Image1.geometry.left = kImageLeft;
    w.Image1.geometry.height = std::clamp(kMargY + px(g.skala * g.Hmax) + 145, 0, kMaxPictureSize);

    box.clientHeight = box.geometry.height - app.scrollBoxFrame.height;
    const bool scrollBar = w.Image1.geometry.top + w.Image1.geometry.height > box.clientHeight;
    box.clientWidth =
        box.geometry.width - app.scrollBoxFrame.width - (scrollBar ? app.scrollBarWidth : 0);
    const int width = app.drawingWidth > 0 ? app.drawingWidth : box.clientWidth - 5;
    w.Image1.geometry.width = std::clamp(width, 0, kMaxPictureSize);

    g.szerRys = w.Image1.geometry.width;
    g.skala = scaleFor(g, g.szerRys);

    w.TrackBar1.geometry.width = std::max(0, g.szerRys - 61);
    g.maxSuwaka = g.szerRys - kSideMargins;
    w.TrackBar1.setRange(w.TrackBar1.minimum, g.maxSuwaka);

    // The scroll box at the page's bottom, the slider between it and the group box above,
    // with the handle's middle over the station of its position.
    const int pageHeight = w.Form1.clientHeight - app.pageControlFrame.height;
    box.geometry.left = kScrollBoxLeft;
    box.geometry.top = pageHeight - box.geometry.height - kScrollBoxBottom;
    Geometry& slider = w.TrackBar1.geometry;
    slider.top = w.GB_Trajektoria.geometry.top + w.GB_Trajektoria.geometry.height + 1;
    slider.left = box.geometry.left + app.scrollBoxFrame.left + kStationLeft - kTrackBarHandle / 2;
    slider.height = std::max(12, box.geometry.top - 1 - slider.top);
}

} // namespace

void drawProfile(App& app) {
    layOut(app);

    // The marker's own picture: one blue column, stretched to the marker's height. Painting it
    // again on the same canvas gives the same picture, so it is rebuilt rather than appended.
    app.imageKreska.reset(1, 100);
    app.imageKreska.penColor(kMarker);
    app.imageKreska.line(0, 0, 0, 100);
    placeMarker(app, app.w.TrackBar1.position);

    const Geometry& image = app.w.Image1.geometry;
    app.image1 = paintProfile(app.g, app.Przeszkody, image.width, image.height);
    ++app.image1Generation;
}

void setDrawingWidth(App& app, int W) {
    W = std::clamp(W, 0, kMaxPictureSize);
    app.drawingWidth = W;
    // The window as wide as such a picture needs, so that the provisional scale of the
    // picture's height matches it as it would on screen.
    if (W > 0) app.w.Form1.clientWidth = W + 5 + app.scrollBoxFrame.width + 12;
}

} // namespace kretos
