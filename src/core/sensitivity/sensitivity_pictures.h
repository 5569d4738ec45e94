#pragma once
// The sensitivity analysis as pictures (display lists): the chart of the pull-back force
// against the row parameter and the table of the cells, for the window, its PNG and the
// report. Black and white readable: every line has its own marker and dash, every cell its
// verdict in words, colour only helps.
#include <string>

#include "drawing/canvas.h"
#include "sensitivity/sensitivity.h"

namespace kretos {
struct FormatSettings;

// Fill colours of the cells and their verdict in words.
Rgb markColor(SensitivityCell::Mark mark);
std::string markWord(SensitivityCell::Mark mark);
// The cell's verdict in words: markWord, except for a cell whose force is known but whose stress
// page stopped with its own message (no allowable bending stress yet), "bez oceny naprężeń".
std::string cellWord(const SensitivityCell& cell);
// "Balastowanie: nie" / "Balastowanie: tak".
std::string ballastCaption(int ballast);

// A cell's figures and verdict as every table writes them (window, pictures, batch).
struct CellTexts {
    bool forceKnown = false;
    std::string force; // Tf, "452,34" (kN); empty when the force is not known
    std::string share; // Tf/DSC, "87,3 %"; "DSC ≤ 0" when DSC is not positive; empty as above
    bool shareKnown = false; // share is a percentage
    std::string verdict;     // cellWord
};
CellTexts cellTexts(const SensitivityCell& cell, const FormatSettings& fs);

// Where the design point's line stands: each says it its own way, from the same figures.
enum class DesignLineFor {
    Window, // the analysis window's status line, with both status lines of the design point
    Report, // the report page's introduction, with the stress page's status line
    Batch,  // kretos-batch's table heading: the figures alone (nothing when not computed)
};
std::string designPointLine(const SensitivityResult& result, const FormatSettings& fs,
                            DesignLineFor where);

// Tf [kN] against the row parameter, one line per column value (its own marker and dash), the
// allowable force DSC dashed, the window's design point ringed. Table `table` of `result`;
// `width` x `height` canvas pixels whatever the values (stopped cells leave gaps).
Canvas sensitivityChart(const SensitivityResult& result, size_t table, const FormatSettings& fs,
                        int width, int height);

// Rows [rowBegin, rowEnd) and columns [columnBegin, columnEnd) of table `table`: a heading, a
// header row with the column values, one line per row value, each cell with Tf, Tf/DSC and
// the verdict in words on its colour; the design point's cell framed. `width` pixels wide, as
// high as it needs.
Canvas sensitivityTablePicture(const SensitivityResult& result, size_t table,
                               const FormatSettings& fs, int width, size_t rowBegin, size_t rowEnd,
                               size_t columnBegin, size_t columnEnd);

// What the verdict words and colours mean, as lines.
std::string markLegend();

} // namespace kretos
