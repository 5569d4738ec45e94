#pragma once
// The scaled profile picture, painted from the computed values and the obstacle list alone:
// at any width, for the window, an exported image, the batch calculator or the report.
#include "drawing/canvas.h"

namespace kretos {
struct Globals;
class ObstacleList;

// The height a profile picture `width` pixels wide needs: the higher ground level 25 pixels
// from the top, the bottom DC at 25 + rnd(S * Hmax), and 145 pixels below it for the two
// dimension lines and their texts. S is the scale of that width (see paintProfile).
int profileHeight(const Globals& g, int width);

// The profile of the last computed geometry (L1..L5, Hwe, Hwy, Hmax, hL1, hL5, pgwe, pgwy of
// g), with the cross of every obstacle not deleted, `width` x `height` canvas pixels on white.
// The scale is that of the width, S = (width - 60 - 84) / (L2 + L1 + L4 + L5) px/m, so the
// picture is the window's picture whenever the window's Image1 has that width; a negative
// height takes profileHeight(g, width). Reads nothing but its arguments: g's own szerRys,
// skala and maxSuwaka are those of the window's last layout and are not used.
Canvas paintProfile(const Globals& g, const ObstacleList& obstacles, int width, int height = -1);

} // namespace kretos
