#pragma once
// The profile picture in the window: the layout of ScrollBox1, Image1, Image_Kreska and
// TrackBar1 for the window's size, and the repaint of the picture at Image1's width.
namespace kretos {
struct App;

// The picture's stage of every recomputation: lays out the scroll box, the picture and the
// slider (setting szerRys, skala and maxSuwaka for the probe), places the marker and repaints
// image1 (paintProfile at Image1's size) and imageKreska.
void drawProfile(App& app);

// Fixes the width of Image1 (szerRys) at W pixels whatever the window's size, with a window
// just wide enough for such a picture; 0 follows the window again. For tests and benchmarks
// that recompute through the window's handlers at a given picture width.
void setDrawingWidth(App& app, int W);

} // namespace kretos
