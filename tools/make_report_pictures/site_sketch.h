#pragma once

// The common part of the three site sketches: the bore profile F–E–D–C–B–A with its true
// circular arcs tangent to the straights, the drilling rig at F, the pipe string at A, the
// angles, depths and lengths. Not to scale; one black line style for black-and-white print.

#include <QPointF>
#include <QString>

class QPainter;

namespace kretos::pictures {

inline constexpr double kSiteWidth = 630, kSiteHeight = 305;

// The profile is computed with true arcs tangent to the straights and then stretched
// vertically for legibility; the angles are those of the drawn lines.
struct SiteGeometry {
    double ground = 96; // y of both ground levels
    QPointF F, E, D, C, B, A;
    QPointF armE, armD, armC, armB; // control points of the two arcs
    double alfa, beta;              // radians, as drawn
};

SiteGeometry siteGeometry();

// Draws everything but the obstacle; `title` is the caption in the top-left corner. The
// ground line is drawn by the caller (it differs under a watercourse).
void drawSiteCommon(QPainter& p, const SiteGeometry& g, const QString& title);

// A ground line from x1 to x2 at y, with the hatching of soil below it.
void drawGround(QPainter& p, double x1, double x2, double y);
// A sloping or level piece of the ground surface with hatching below.
void drawGroundLine(QPainter& p, QPointF a, QPointF b);

// A vertical dimension from y1 to y2 at x, its label on the given side (-1 left, +1 right) at
// the fraction `at` of the way down.
void dimensionV(QPainter& p, double x, double y1, double y2, const QString& label, int side,
                double at = 0.5);
// Text centred on a point, in the sketches' face.
void label(QPainter& p, QPointF centre, const QString& text, double px = 11, bool bold = false);

} // namespace kretos::pictures
