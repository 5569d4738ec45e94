/*
 * Looks up bands in a report template and builds the fallback layout: an A4 page with a grey
 * header and footer around an empty master-data band. makeBuiltIn assembles it from two small
 * helpers, and builtInTemplate keeps the one result for later calls.
 */
#include "report_template.h"

namespace kretos::report {

// Gives the first band of that kind, or null when there is none. The pointer leads into `bands`,
// so changing the vector can invalidate it.
const Band* ReportTemplate::band(BandKind kind) const {
    for (const Band& b : bands)
        if (b.kind == kind) return &b;
    return nullptr;
}

const Band* ReportTemplate::band(const QString& name) const {
    for (const Band& b : bands)
        if (b.name == name) return &b;
    return nullptr;
}

namespace {

constexpr double kPrintableWidth = 633.7; // px: 210 mm less both margins
const QColor kGrey(0x80, 0x80, 0x80);

// Left, top and height stay 0, so the rule runs level along the top edge of its band.
LineObject doubleRule(const QString& name) {
    LineObject line;
    line.name = name;
    line.width = kPrintableWidth;
    line.color = kGrey;
    line.lineWidth = 1;
    line.isDouble = true;
    return line;
}

TextObject greyText(const QString& name, double left, double top, double width, HAlign align,
                    const QString& text) {
    TextObject t;
    t.name = name;
    t.left = left;
    t.top = top;
    t.width = width;
    t.height = 18;
    t.fontFamily = QStringLiteral("Arial");
    t.fontPx = 12;
    t.color = kGrey;
    t.hAlign = align;
    t.wordWrap = false;
    t.text = text;
    return t;
}

ReportTemplate makeBuiltIn() {
    ReportTemplate t;
    t.page.widthMm = 210;
    t.page.heightMm = 297;
    t.page.leftMm = t.page.rightMm = 21.1666666666667;
    t.page.topMm = t.page.bottomMm = 10.00125;
    t.page.mirrorMargins = true;

    Band header{BandKind::PageHeader, QStringLiteral("PageHeader1"), 35, {}};
    header.objects.push_back(doubleRule(QStringLiteral("LiniaNaglowka")));
    header.objects.push_back(greyText(QStringLiteral("TekstNaglowka"), 0, 10, kPrintableWidth,
                                      HAlign::Right,
                                      QStringLiteral("Obliczenia wykonano programem KRETOS")));

    Band data{BandKind::MasterData, kMasterDataBand, 20, {}};

    Band footer{BandKind::PageFooter, QStringLiteral("PageFooter1"), 27, {}};
    footer.objects.push_back(doubleRule(QStringLiteral("LiniaStopki")));
    footer.objects.push_back(
        greyText(QStringLiteral("TekstStopki"), 0, 7, 430, HAlign::Left,
                 QStringLiteral("Horyzontalny przewiert sterowany – obliczenia projektowe")));
    // The box ends at 433.7 + 200 = 633.7 px, flush with the printable width, and starts 3.7 px
    // after the text on its left.
    TextObject counter = greyText(QStringLiteral("NumerStrony"), 433.7, 7, 200, HAlign::Right,
                                  QStringLiteral("Strona [PAGE#] z [TOTALPAGES#]"));
    // The other built-in texts have no delimiters and are printed as written.
    counter.exprOpen = QStringLiteral("[");
    counter.exprClose = QStringLiteral("]");
    footer.objects.push_back(counter);

    t.bands = {header, data, footer};
    // What "[mpgr]" prints when no radius rule is chosen; the program's value replaces it.
    t.variables = {{QStringLiteral("mpgr"), QStringLiteral("nie wybrano")}};
    return t;
}

} // namespace

const ReportTemplate& builtInTemplate() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const ReportTemplate t = makeBuiltIn();
    return t;
}

} // namespace kretos::report
