#pragma once
// A report laid out into pages of positioned items, in design pixels (96 per inch) on the
// page. Laid out once; any page is painted by one routine on any device at any resolution:
// the preview, a printer, a PDF, a PNG.
#include <QColor>
#include <QGlyphRun>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

#include "report_template.h"

class QPainter;

namespace kretos::report {

// One line of a text object on its page.
struct PlacedTextLine {
    QString object; // the text object's name
    QString text;   // the line's text (what is painted are its glyphs)
    QRectF box;     // the line's extent on the page, px
    QPointF origin; // where the glyph runs' origin lies on the page, px
    QList<QGlyphRun> runs;
    QColor color;
};

struct PlacedPicture {
    QString object;
    QString file;
    QRectF box;   // the object's frame on the page, px
    QRectF drawn; // where the picture itself is drawn (inside the frame), px
    QImage image; // stored at about 200 dpi of its printed size
};

struct PlacedLine {
    QString object;
    QLineF line; // px
    QColor color;
    double width = 1; // px
    bool isDouble = false;
};

struct PlacedDrawing {
    QString object;
    QRectF box; // the drawing's place on the page, px; its canvas scaled to fill it
    std::shared_ptr<const Canvas> canvas;
};

struct ReportPage {
    std::vector<PlacedPicture> pictures;
    std::vector<PlacedDrawing> drawings;
    std::vector<PlacedLine> lines;
    std::vector<PlacedTextLine> texts;
};

class ReportDocument {
public:
    PageSetup setup;
    std::vector<ReportPage> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    QSizeF pageSizeMm() const { return {setup.widthMm, setup.heightMm}; }
    QSizeF pageSizePx() const { return pageSizeMm() * kPxPerMm; }

    // Paints page `index` (from 0) in design pixels in the painter's current coordinates:
    // scale the painter by the device's dots per inch / 96 first. Paints no background.
    void paintPage(QPainter& painter, int index) const;
    // Paints page `index` scaled to fill `target` (in the painter's coordinates).
    void paintPage(QPainter& painter, int index, const QRectF& target) const;

    // Every text line of a page joined by '\n', in the order laid out: for tests and look-ups.
    QString pageText(int index) const;
};

} // namespace kretos::report
