#pragma once

// The pictures of the report, each drawn in design pixels of its report object.

#include <QString>

class QPainter;

namespace kretos::pictures {

class PageWriter;

// A number as the pages print it: decimal comma, as many digits as the program's constant has.
QString plNum(double value);

// The three site sketches, 630 x 305.
void drawFlatSite(QPainter& p);
void drawEmbankmentSite(QPainter& p);
void drawWaterSite(QPainter& p);

// The five methodology pages.
void methodologyGeometry(PageWriter& w);
void methodologyPullForce(PageWriter& w);
void methodologyBending(PageWriter& w);
void methodologyInstallation(PageWriter& w);
void methodologyOperating(PageWriter& w);

} // namespace kretos::pictures
