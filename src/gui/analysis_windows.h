#pragma once
// The analyses' windows, one row each, keyed by the analysis' id in the core's table
// (analyses/analyses.h): the entry of the menu "Analizy" and what opens the window. The core
// links no Qt, so its table cannot name a window; this one is the gui's half of the same rows.
#include <span>
#include <string_view>

namespace kretos::gui {

class MainWindow;

struct AnalysisWindowKind {
    std::string_view analysis; // the id of the core's row
    const char* caption;       // the menu entry, its access key marked with '&'
    const char* objectName;    // the entry's QAction, for tests and the smoke test
    // Shows the analysis' window (one at a time, non-modal), making it the first time.
    void (MainWindow::*open)();
};

// In the menu's order.
std::span<const AnalysisWindowKind> analysisWindows();

} // namespace kretos::gui
