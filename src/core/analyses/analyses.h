#pragma once
// The analyses beside the crossing's own design: the sensitivity analysis, the comparison of
// variants, the site profile, the pilot hole and the DXF drawing. Each is one row of one table,
// which the program reads wherever an analysis takes part: the state holds each one's settings
// (analyses/analysis_settings.h), the project file its block, the report panel its sections,
// kretos-batch its options and JSON keys, and the gui its window (src/gui/analysis_windows.*,
// by the row's id).
//
// A new analysis is a folder of its own (its settings, computations, block and report section)
// and touches, besides:
//   analyses/analyses.cpp            its row;
//   analyses/analysis_settings.h     its settings' member, when it keeps any;
//   app/window_state.h               its report check box's control, when it has a section;
//   src/gui/analysis_windows.cpp     its menu entry and window, when it has one
//                                    (with the window's open function in main_window.h);
//   src/batch/                       the parsing, the steps and the JSON of its options, when
//                                    kretos-batch runs it (batch_options.cpp, main.cpp,
//                                    batch_json.cpp), and its lines of the --help text.
#include <optional>
#include <span>
#include <string_view>

#include "project/project_blocks.h"
#include "report/report_sections.h"

namespace kretos {

struct AnalysisKind {
    // Names the analysis to the gui's registry of windows.
    std::string_view id;
    // Its block in a project file; none for what is kept only while the program runs.
    std::optional<BlockKind> block;
    // Its sections of the report, in the panel's order, after the report's own.
    std::span<const ReportSectionKind> sections;
    // kretos-batch: the options it adds and the keys of --format json it writes.
    std::span<const std::string_view> batchOptions;
    std::span<const std::string_view> jsonKeys;
};

// Every analysis, in the order of the "Analizy" menu; their blocks are written in this order
// and their report sections come in it.
std::span<const AnalysisKind> analyses();

// The analysis of that id, or nullptr.
const AnalysisKind* findAnalysis(std::string_view id);

} // namespace kretos
