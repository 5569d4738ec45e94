#pragma once
// The scaled profile picture: layout of the scroll box, picture and slider, then the painting.
namespace kretos {
struct App;

// The last stage of every recomputation: lays out and repaints image1 and imageKreska.
void drawProfile(App& app);

// Sizes the window state so that the next recomputation draws the picture W pixels wide
// (szerRys = W); for the batch calculator, which has no window to measure.
void setDrawingWidth(App& app, int W);

} // namespace kretos
