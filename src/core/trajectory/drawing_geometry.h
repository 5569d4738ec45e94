#pragma once
// Pixel arithmetic shared by the profile picture and the probe: rounding to canvas pixels, the
// scale, the obstacle position mapping, the slider's segment boundaries and the marker.
#include "drawing/canvas.h"

namespace kretos {
struct App;
struct Globals;
struct Obstacle;

namespace drawing {

// Fixed layout of the picture, in pixels.
inline constexpr int kMargX = 42; // F at x = 42, A at x = W - 42
inline constexpr int kMargY = 25; // the higher ground level at y = 25
inline constexpr int kGapDC = 60; // drawn width of the straight DC, whatever its length
inline constexpr int kSideMargins = 2 * kMargX; // 84
// The picture's left edge lies this far left of the scroll box's client area.
inline constexpr int kImageLeft = -2;
// Largest picture the layout asks for; a degenerate scale could otherwise ask for a picture
// tens of thousands of pixels high.
inline constexpr int kMaxPictureSize = 20000;
// Every pixel coordinate is kept within this range, so that adding a few hundred pixels to it
// stays a valid int and a painter is never handed absurd coordinates.
inline constexpr int kPixelLimit = 1000000;

inline constexpr Rgb kProfile{227, 135, 71};
inline constexpr Rgb kGround{0, 128, 0};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kObstacle{255, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kMarker{0, 0, 255};

// Nearest integer, an exact half to the even neighbour, clamped to +-kPixelLimit; a value that
// is no number gives 0. Never throws.
int px(double v);

// Pixels per metre for a drawing W pixels wide: (W - 60 - 84) / (L2 + L1 + L4 + L5). When that
// sum is zero, negative or not finite (only an inconsistent geometry gets there) there is no
// meaningful scale and it is 0: the profile collapses onto its margins.
double scaleFor(const Globals& g, int W);

// arcsin(n / r) with the argument kept within -1..1, so that an inconsistent geometry (a radius
// of zero or a few pixels, a negative radius) still gives a defined angle; r = 0 gives a quarter
// turn towards the sign of n, or none when n is 0 too.
double clampedAsin(double n, double r);

// v / skala, and 0 when there is no scale.
double perScale(const Globals& g, double v);

// Canvas position of an obstacle under the last recomputation's scale. Inside DC it is pinned
// to the nearer edge of the gap; the exact middle of DC counts as the F half (left edge), the
// same half whose entry level its shown depth is measured from.
int obstacleX(const Globals& g, const Obstacle& o);
int obstacleY(const Globals& g, const Obstacle& o);
// True when the obstacle lies on the A half of the profile (beyond the middle of DC).
bool onExitHalf(const Globals& g, const Obstacle& o);

// The red (or, to erase, white) cross of an obstacle: two 9-pixel strokes centred on it.
void paintCross(Canvas& c, int x, int y);

// Slider positions at E, D, the middle of the gap, C and B.
struct SliderBounds {
    int pE, pD, pM, pC, pB;
};
SliderBounds sliderBounds(const Globals& g);

// Image_Kreska hangs from the ground level of the slider's half down to the segment
// dimension line.
void placeMarker(App& app, int position);

} // namespace drawing
} // namespace kretos
