#pragma once
// The report's sections as the panel "Konfiguracja raportu" offers them: one check box a row,
// in the panel's order. The first four are the report's own; the analyses add theirs
// (analyses/analyses.h). The panel's rows, its height, the report's objects and kretos-batch's
// --report-sections all follow this list.
#include <span>
#include <string_view>
#include <vector>

#include "app/window_state.h"
#include "report/report_objects.h"

namespace kretos {
struct App;

struct ReportSectionKind {
    // Its word in kretos-batch --report-sections ("plan_pilota").
    std::string_view batchName;
    // Its check box on the panel, with the caption and width (px) the panel gives it.
    Control WindowState::*checkBox;
    std::string_view caption;
    int width;
    bool checkedAtStart = false;
    // Appends the section's objects below those already in `objects`, numbering them on; it
    // decides itself whether a ticked section has anything to show. nullptr for the first three,
    // which reportObjects(const WindowState&) lays out.
    void (*add)(const App& app, std::vector<ReportObject>& objects) = nullptr;
    // What the check box is at start beyond its caption and tick (nullptr: enabled, no hint).
    void (*prepareBox)(Control& box) = nullptr;
};

// Every section in the panel's order: the report's own, then each analysis' own.
const std::vector<ReportSectionKind>& reportSections();

// The panel's geometry for `rows` check boxes: the design's panel has three rows (272 x 329,
// the sections' group box 105 high) and every further row adds 24 px to the box and the panel
// and moves the buttons down as much.
inline constexpr int kSectionRowHeight = 24;
inline constexpr int kDesignSectionRows = 3;
constexpr int sectionRowTop(int row) {
    return 10 + kSectionRowHeight * row;
}
constexpr int sectionRowsExtra(int rows) {
    return kSectionRowHeight * (rows - kDesignSectionRows);
}

} // namespace kretos
