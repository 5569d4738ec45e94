#pragma once
// The whole program state the handlers work on: the window's controls, the program-wide
// values, the obstacle list and the regional number settings.
#include <memory>
#include <string>
#include <string_view>

#include "analyses/analysis_settings.h"
#include "app/dialogs.h"
#include "app/globals.h"
#include "app/window_state.h"
#include "design/design.h"
#include "drawing/canvas.h"
#include "input/number_format.h"
#include "math/checked.h"
#include "project/project_document.h"
#include "trajectory/obstacles.h"

namespace kretos {

// Everything the handlers work on but the dialogs: what a copy of the program's state copies.
// A member added here is copied with the rest. The analyses' settings (app.sensitivity,
// app.variants, app.pilot, app.site) come from their table's one struct.
struct AppState : AnalysisSettings {
    FormatSettings fmt;
    WindowState w;
    Globals g;
    ObstacleList Przeszkody;
    // The file the project was last saved to or opened from, and its unsaved changes.
    ProjectDocument document;
    // The design as last computed from this state (design/design.h); nullptr before the first.
    std::shared_ptr<const Design> design;
    bool firstActivationDone = false;
    // What PageControl1's tabs and frame take from its size (design: 977 x 600 gives pages of
    // 969 x 571). The gui replaces it with what its own tab widget takes.
    Geometry pageControlFrame{0, 0, 8, 29};
    // What ScrollBox1's border takes from its width and height, and the width of its vertical
    // scroll bar, which it shows when the picture is taller than its client area. The gui
    // replaces them with what its own scroll area takes.
    Geometry scrollBoxFrame{0, 0, 4, 4};
    int scrollBarWidth = 17;
    // When > 0, the width of Image1 (szerRys) in pixels whatever the window's size: set by
    // setDrawingWidth for tests and benchmarks; 0 follows the window.
    int drawingWidth = 0;
    Canvas image1;      // the profile picture of Image1
    Canvas imageKreska; // the marker picture of Image_Kreska
    // Bumped on every full repaint of image1, so the gui knows when to replay it whole;
    // between repaints the obstacle buttons only append operations.
    unsigned long long image1Generation = 0;
};

struct App : AppState {
    explicit App(Dialogs* dialogs = nullptr) : dialogs(dialogs ? dialogs : &noDialogs) {}
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // The whole state of `other` (its dialogs excepted), for work on a copy: a computation
    // on the side that leaves the window as it is.
    void copyStateFrom(const AppState& other) { static_cast<AppState&>(*this) = other; }

    Dialogs* dialogs;
    // The edits of a window beside the main one that the project has not taken yet; nullptr
    // while no such window is open. Never copied with the state.
    ProjectDraft* draft = nullptr;

    // parse number of a control's text.
    double num(const Control& c) const { return parseNumber(c.text, fmt); }
    double num(std::string_view text) const { return parseNumber(text, fmt); }
    // A computed value written with a pattern ("0.00" is 2). No field shows an infinity or a
    // NaN: such a value stops the handler with an overflow or an invalid operation.
    std::string fmtNum(double value, int decimals) const {
        return formatNumber(checked::finite(value), decimals, fmt);
    }
    void write(Control& c, double value, int decimals) const { c.text = fmtNum(value, decimals); }

private:
    NoDialogs noDialogs;
};

} // namespace kretos
