#pragma once
// A report definition: the page, the bands with their objects, and the template's own
// variables. Read from "Raport/Raport.fr3" (see docs/report-template.md) or built in.
// Every length of an object is in 96-dpi pixels ("design pixels"); page sizes in mm.
#include <QColor>
#include <QString>
#include <memory>
#include <utility>
#include <variant>
#include <vector>

#include "drawing/canvas.h"

namespace kretos::report {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextObject {
    QString name;
    double left = 0, top = 0, width = 0, height = 0; // px inside the band
    QString fontFamily = QStringLiteral("Arial");
    double fontPx = 40.0 / 3.0; // font size in pixels (10 pt)
    bool bold = false;
    bool italic = false;
    QColor color = Qt::black;
    double lineSpacing = 0; // px added between lines
    bool autoWidth = false; // the width follows the text (at most the band's width)
    bool centredInBand = false;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    bool wordWrap = true;
    QString exprOpen, exprClose; // "[" and "]"; empty: the text is printed as written
    QString text;                // lines separated by '\n'
    bool startsPage = false;     // begins a new page unless the current one is still empty

    bool operator==(const TextObject&) const = default;
};

struct PictureObject {
    QString name;
    double left = 0, top = 0, width = 0, height = 0; // px inside the band
    QString file;           // relative to the program's folder, '/'-separated
    bool centred = false;   // centred in its box, else at its top-left corner
    bool stretched = true;  // scaled to its box, else drawn at 96 dpi of its own size
    bool keepAspect = true; // a stretched picture keeps its proportions
    bool startsPage = false;

    bool operator==(const PictureObject&) const = default;
};

struct LineObject {
    QString name;
    double left = 0, top = 0, width = 0, height = 0; // from (left, top) to (left+width, top+height)
    QColor color = Qt::black;
    double lineWidth = 1;  // px
    bool isDouble = false; // two parallel lines, one line width apart

    bool operator==(const LineObject&) const = default;
};

// Vector content of the program's own (a display list of the core) painted into the object's
// box, scaled from its own pixels; laid out like a picture: never split, moved whole to the next
// page when it does not fit. Only the program makes them; a template has none.
struct DrawingObject {
    QString name;
    double left = 0, top = 0, width = 0, height = 0; // px inside the band
    std::shared_ptr<const Canvas> canvas;
    bool startsPage = false;

    bool operator==(const DrawingObject&) const = default;
};

using BandObject = std::variant<TextObject, PictureObject, LineObject, DrawingObject>;

enum class BandKind { PageHeader, MasterData, PageFooter };

struct Band {
    BandKind kind = BandKind::MasterData;
    QString name;
    double height = 0; // px
    std::vector<BandObject> objects;

    bool operator==(const Band&) const = default;
};

struct PageSetup {
    double widthMm = 210, heightMm = 297; // as printed (orientation already applied)
    double leftMm = 0, rightMm = 0, topMm = 0, bottomMm = 0;
    bool mirrorMargins = false; // left and right margins swap on even pages

    bool operator==(const PageSetup&) const = default;
};

struct ReportTemplate {
    PageSetup page;
    std::vector<Band> bands;
    // The template's variables as name and text; the program's values replace them.
    std::vector<std::pair<QString, QString>> variables;

    bool operator==(const ReportTemplate&) const = default;

    const Band* band(BandKind kind) const;
    const Band* band(const QString& name) const;
};

// The name of the band the program fills.
inline const QString kMasterDataBand = QStringLiteral("MasterData1");

// Pixels per mm at 96 dpi.
inline constexpr double kPxPerMm = 96.0 / 25.4;

// The layout the program uses when its template is missing or unreadable; the template it
// ships holds the same.
const ReportTemplate& builtInTemplate();

} // namespace kretos::report
