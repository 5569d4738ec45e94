/*
 * Draws the site for the report and states the cover over the bore in a table and in sentences.
 * siteReportDrawings takes the design and the site data from the App, computes one cover report
 * and one axis, and hands both to the picture and to coverBlock, so the two drawings rest on the
 * same figures. coverBlock works down its canvas: the table has a fixed height, the lines under it
 * move a running y on, and the canvas height is settled last.
 */
#include "site/site_report.h"

#include <array>
#include <cmath>
#include <string>

#include "app/app.h"
#include "design/design.h"
#include "drawing/text_width.h"
#include "input/number_format.h"
#include "site/site_picture.h"

namespace kretos {
namespace {

constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kRed{200, 0, 0};
constexpr int kFontPx = 13;
constexpr int kRowHeight = 21;
constexpr int kPad = 8;
constexpr int kIndent = 24; // px, the lines a requirement's line goes on in

// An infinite or undefined value prints as a dash, so it cannot be mistaken for a figure.
std::string number(double v, int decimals, const FormatSettings& fs) {
    return std::isfinite(v) ? formatNumber(v, decimals, fs) : "\u2013";
}

} // namespace

Canvas coverBlock(const CoverReport& r, const DesignAxis& axis, const SiteProfile& site,
                  double outerDiameter, const FormatSettings& fs, int width) {
    // Six edges bound five columns in whole pixels: a width of 600 gives 0, 96, 216, 348, 480 and
    // 599. The last is width - 1 so that the frame's right side falls on the canvas.
    const std::array<int, 6> edge{
        0, width * 16 / 100, width * 36 / 100, width * 58 / 100, width * 80 / 100, width - 1};
    const std::pair<const char*, AxisPoint> points[] = {
        {"F", axis.F}, {"E", axis.E}, {"D", axis.D}, {"C", axis.C}, {"B", axis.B}, {"A", axis.A}};
    const int lines = static_cast<int>(r.requirements.size()) + 3;
    const int tableTop = 24, bodyTop = tableTop + 36, tableBottom = bodyTop + 6 * kRowHeight;
    Canvas c;
    // A first height only: wrapped lines can take more rows than are counted here, and the last
    // step replaces it.
    c.reset(width, tableBottom + 16 + 24 + lines * 18 + 8);
    c.penColor(kInk);
    c.penWidth(1);
    c.fontSize(kFontPx);
    c.fontBold(true);
    c.textOut(0, 0, "Przykrycie rurociągu");
    // Without an entry elevation the heights are not absolute, so the header names F as their
    // reference.
    const std::string unit = site.entryElevation ? "[m n.p.m.]" : "[m, względem F]";
    const std::array<std::array<std::string, 2>, 5> header{{{"Punkt", ""},
                                                            {"Odległość od F", "[m]"},
                                                            {"Rzędna osi", unit},
                                                            {"Rzędna terenu", unit},
                                                            {"Przykrycie", "[m]"}}};
    for (std::size_t col = 0; col < header.size(); ++col)
        for (int line = 0; line < 2; ++line) {
            const std::string& t = header[col][static_cast<std::size_t>(line)];
            c.textOut((edge[col] + edge[col + 1] - textWidth(t, kFontPx, true)) / 2,
                      tableTop + 3 + 16 * line, t);
        }
    c.fontBold(false);
    for (int row = 0; row < 6; ++row) {
        const AxisPoint p = points[row].second;
        const double ground = groundElevationAt(r.ground, p.x);
        const int y = bodyTop + kRowHeight * row + 3;
        c.textOut(edge[0] + kPad, y, points[row].first);
        const std::array<std::string, 4> cells{
            number(p.x, 2, fs), number(p.y, 2, fs), number(ground, 2, fs),
            number(coverAt(axis, r.ground, outerDiameter, p.x), 3, fs)};
        // The first column holds the point's letter, so cells[col] stands in table column col + 1,
        // whose right edge is edge[col + 2].
        for (std::size_t col = 0; col < cells.size(); ++col)
            c.textOut(edge[col + 2] - kPad - textWidth(cells[col], kFontPx), y, cells[col]);
    }
    // Rules: the frame, the header's foot, the column edges.
    for (int y : {tableTop, bodyTop, tableBottom})
        c.line(0, y, width - 1, y);
    for (int x : edge)
        c.line(x, tableTop, x, tableBottom);

    int y = tableBottom + 16;
    // A line wider than the block goes on in lines indented under it, never past the edge.
    auto say = [&](const std::string& text, bool bad) {
        c.penColor(bad ? kRed : kInk);
        if (textWidth(text, kFontPx) <= width) {
            c.textOut(0, y, text);
            y += 18;
            return;
        }
        int x = 0;
        // The first piece is wrapped to the narrower width too, since one width serves all pieces
        // and an indented one must still end inside the block: at 600 px each is wrapped to 576.
        for (const std::string& line : wrapText(text, width - kIndent, kFontPx, false)) {
            c.textOut(x, y, line);
            x = kIndent;
            y += 18;
        }
    };
    for (const RequirementCheck& q : r.requirements) {
        std::string t =
            number(q.requirement.from, 2, fs) + "–" + number(q.requirement.to, 2, fs) + " m";
        if (!q.requirement.description.empty()) t += " (" + q.requirement.description + ")";
        t += ": wymagane " + number(q.requirement.cover, 2, fs) + " m, najmniejsze ";
        // A stretch without a smallest cover gets the text for one off the route; the verdict and
        // the colour come from met alone.
        t += q.smallest ? number(q.smallest->cover, 3, fs) + " m w " +
                              number(q.smallest->x, 2, fs) + " m od F"
                        : std::string("– (poza trasą)");
        t += q.met ? " – spełnia" : " – NIE SPEŁNIA";
        say(t, !q.met);
    }
    say("Najmniejsze przykrycie między punktami pomiaru: " +
            (r.surveyMinimum ? number(r.surveyMinimum->cover, 3, fs) + " m w " +
                                   number(r.surveyMinimum->x, 2, fs) + " m od F"
                             : std::string("brak punktów pomiaru")),
        false);
    std::string above;
    for (const auto& [a, b] : r.aboveGround)
        above += (above.empty() ? "" : ", ") + number(a, 2, fs) + "–" + number(b, 2, fs) + " m";
    say("Rura ponad terenem (poza wejściem i wyjściem): " + (above.empty() ? "nigdzie" : above),
        !above.empty());
    // y already stands a row below the last line, however many rows the wrapping took.
    c.height = y + 8;
    return c;
}

std::vector<Canvas> siteReportDrawings(const App& app, int width, int maxHeight) {
    if (app.site.empty()) return {};
    const std::shared_ptr<const Design> design = currentDesign(app);
    const CoverReport r = projectCover(*design, app.site);
    const DesignAxis axis = design->axisAt(entryElevationOf(app.site));
    const double outer = design->outerDiameter();
    // Without a finite shape there is no length to scale by, so a single note replaces both
    // drawings.
    if (!r.valid) {
        Canvas c;
        c.reset(width, 24);
        c.fontSize(kFontPx);
        c.textOut(0, 0,
                  "Przykrycie rurociągu: brak oceny, trajektoria nie ma skończonego kształtu.");
        return {c};
    }
    // With a width of 900 and A at 200 m, the horizontal scale is 800 / 200 = 4 px per metre. It
    // stays the same while the loop below changes the exaggeration.
    SitePictureScale scale;
    scale.decimalSeparator = app.fmt.decimalSeparator;
    // The bore across the width, the picture's margins left out.
    scale.pixelsPerMetre = (width - 100) / axis.A.x;
    SitePicture pic;
    // Tried from the steepest down. If the heights were 900, 500 and 260 px for a maxHeight of
    // 400, the loop would stop at 2x. When none fits, the 1x picture is kept although it is
    // higher.
    for (int ex : {10, 5, 2, 1}) {
        scale.exaggeration = ex;
        pic = siteProfilePicture(axis, r, app.site, app.Przeszkody, outer, scale);
        if (pic.canvas.height <= maxHeight) break;
    }
    return {pic.canvas, coverBlock(r, axis, app.site, outer, app.fmt, width)};
}

} // namespace kretos
