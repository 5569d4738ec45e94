#include "report/profile_section.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "app/app.h"
#include "design/design.h"
#include "drawing/chart_scale.h"
#include "drawing/chart_style.h"
#include "drawing/text_width.h"
#include "report/force_diagram.h"
#include "report/points_table.h"
#include "report/report_section.h"
#include "site/site_report.h"
#include "trajectory/drawing_geometry.h"
#include "trajectory/profile_drawing.h"

namespace kretos {
namespace {

using drawing::px;

using chart::kInk;
using chart::kLabelPx;
using chart::kPaper;
constexpr int kHeadingPx = chart::kTitlePx;
constexpr int kHeadingHeight = 24;
constexpr int kLineHeight = 15; // of an 11-pixel text
// Millimetres of one design pixel on paper (96 per inch).
constexpr double kMmPerPx = 25.4 / 96.0;
// The scale bar is four round steps, together at most this long.
constexpr int kMaxBarPx = 180;
// Space between the section's objects, px.
constexpr double kGap = 18;

// The width at which the profile's own height stays within kMaxProfileHeight: the full width
// unless the crossing is deep for its length.
int profileWidth(const Globals& g, int width) {
    if (profileHeight(g, width) <= kMaxProfileHeight || !(g.Hmax > 0.0)) return width;
    const double sum = g.L1 + g.L2 + g.L4 + g.L5;
    const double scale = (kMaxProfileHeight - drawing::kMargY - 145 - 1) / g.Hmax; // px per m
    const double fitting = drawing::kGapDC + drawing::kSideMargins + scale * sum;
    const int least = drawing::kGapDC + drawing::kSideMargins + 16;
    if (!std::isfinite(fitting)) return least;
    return std::clamp(static_cast<int>(fitting), least, std::max(least, width));
}

// Four round steps of the drawing's scale, alternately black and white, numbered in metres
// below; returns the bar's right end.
int paintScaleBar(Canvas& c, double pxPerM, int x, int y, const FormatSettings& fs) {
    const double step = niceStepDown(kMaxBarPx / 4.0 / pxPerM);
    const int stepPx = std::max(1, px(step * pxPerM));
    const int end = x + 4 * stepPx;
    c.penColor(kInk);
    c.penWidth(1);
    c.penDashed(false);
    c.brushColor(kInk);
    for (int i = 0; i < 4; i += 2)
        c.fillRect(x + i * stepPx, y, x + (i + 1) * stepPx, y + 6);
    c.brushColor(kPaper);
    c.line(x, y, end, y);
    c.line(x, y + 6, end, y + 6);
    c.fontSize(kLabelPx);
    c.fontBold(false);
    const int decimals = step >= 1.0 ? 0 : step >= 0.1 ? 1 : 2;
    for (int i = 0; i <= 4; ++i) {
        const int xi = x + i * stepPx;
        c.line(xi, y - 2, xi, y + 7);
        const std::string value = formatNumber(step * i, decimals, fs);
        const std::string text = i == 4 ? value + " m" : value;
        c.textOut(xi - textWidth(value, kLabelPx) / 2, y + 10, text);
    }
    return end;
}

} // namespace

Canvas profileWithScale(const App& app, int width) {
    const std::shared_ptr<const Design> design = currentDesign(app);
    const Globals& g = design->values;
    const FormatSettings& fs = app.fmt;
    width = std::max(width, 0);
    const int drawnWidth = profileWidth(g, width);
    const Canvas profile = paintProfile(g, app.Przeszkody, drawnWidth);
    const int dx = (width - drawnWidth) / 2;

    Canvas c;
    c.reset(width, kHeadingHeight + profile.height); // grows with the lines below
    c.brushColor(kPaper);
    c.penColor(kInk);
    c.fontSize(kHeadingPx);
    c.fontBold(true);
    c.textOut(0, 0, "Profil przewiertu");
    // The trajectory's status line as the window shows it, at the heading's right.
    c.fontSize(kLabelPx);
    c.fontBold(false);
    const std::string status = "Stan trajektorii: " + statusText(g.trajectory);
    c.textOut(std::max(0, width - textWidth(status, kLabelPx) - 2), 2, status);
    c.append(profile, dx, kHeadingHeight);

    // What the routine drew: one scale of `pxPerM` canvas pixels per metre both ways, and the
    // straight DC as a gap of fixed width.
    const double pxPerM = drawing::scaleFor(g, drawnWidth);
    const int left = dx + drawing::kMargX;
    int y = kHeadingHeight + profile.height + 8; // the next line's top
    c.brushColor(kPaper);
    c.penColor(kInk);
    c.penWidth(1);
    c.penDashed(false);
    c.fontSize(kLabelPx);
    c.fontBold(false);
    const std::string dc =
        "Odcinek DC (L3 = " + formatNumber(g.L3, 1, fs) + " m) narysowany umownie, poza skalą.";
    if (pxPerM > 0.0 && std::isfinite(pxPerM)) {
        const int barEnd = paintScaleBar(c, pxPerM, left, y + 5, fs);
        // Horizontal and vertical pixels per metre are the same scale: no exaggeration.
        const double horizontal = pxPerM, vertical = pxPerM;
        const double ratio = 1000.0 / (horizontal * kMmPerPx);
        const std::string scale = "Skala 1:" + formatNumber(ratio, 0, fs) +
                                  " w poziomie i w pionie, przewyższenie pionowe " +
                                  formatNumber(vertical / horizontal, 0, fs) + "\u00D7.";
        int textX = barEnd + 30;
        if (textX + std::max(textWidth(scale, kLabelPx), textWidth(dc, kLabelPx)) > width) {
            y += 30; // below the bar
            textX = left;
        }
        c.textOut(textX, y, scale);
        c.textOut(textX, y + kLineHeight, dc);
    } else {
        c.textOut(left, y,
                  "Rysunek bez skali: suma długości L1 + L2 + L4 + L5 nie jest dodatnia "
                  "(geometria niespójna).");
        c.textOut(left, y + kLineHeight, dc);
    }
    y += 2 * kLineHeight + 8;

    // The figures the dimension lines name, as many to a line as fit.
    const auto m = [&](const char* name, double v) {
        return std::string(name) + " = " + formatNumber(v, 1, fs) + " m";
    };
    const std::string items[] = {
        m("L", g.L),
        m("L1", g.L1),
        m("L2", g.L2),
        m("L3", g.L3),
        m("L4", g.L4),
        m("L5", g.L5),
        m("HC", g.Hwe),
        m("HD", g.Hwy),
        "kąt wyjścia " + formatNumber(g.alfa, 1, fs) + "\u00B0",
        "kąt wejścia " + formatNumber(g.beta, 1, fs) + "\u00B0",
        "promień łuku CB " + formatNumber(g.pgwe, 1, fs) + " m",
        "promień łuku ED " + formatNumber(g.pgwy, 1, fs) + " m",
    };
    std::string line;
    for (const std::string& item : items) {
        const std::string longer = line.empty() ? item : line + ",  " + item;
        if (!line.empty() && left + textWidth(longer, kLabelPx) > width) {
            c.textOut(left, y, line + ",");
            y += kLineHeight;
            line = item;
        } else {
            line = longer;
        }
    }
    c.textOut(left, y, line + ".");
    y += kLineHeight;
    c.height = y + 4;
    return c;
}

void addProfileSection(const App& app, std::vector<ReportObject>& objects, int firstNumber) {
    ReportSectionWriter section(objects, firstNumber);
    section.title("Profil przewiertu i siła instalacyjna");
    const std::shared_ptr<const Design> design = currentDesign(app);
    // Never a bore half updated: without a computed trajectory the page says why.
    if (!design->hasTrajectory()) {
        section.text("Profilu nie narysowano: " + noDesignMessage(design.get()), 60);
        return;
    }
    section.drawing(profileWithScale(app, kSectionWidth), kGap);
    section.drawing(forceDiagram(design->values, app.fmt, kSectionWidth, kDiagramHeight), kGap);
    section.drawing(pointsTable(design->values, app.fmt, kSectionWidth), kGap);
    // With site data: the profile on its ground and the pipe's cover.
    for (Canvas& d : siteReportDrawings(app, kSectionWidth, kMaxProfileHeight))
        section.drawing(std::move(d), kGap);
}

} // namespace kretos
