#pragma once
// The pilot hole as drilled, drawn over the design axis: elevation against the distance from
// F, the design with its tolerance band, the drilled path through the survey's joints, and the
// joints that fail marked and numbered. For the window, its PNG and the report. With site data
// the picture is the site profile's own, to scale, with the hole drawn over its design.
#include "drawing/canvas.h"
#include "pilot/pilot.h"

namespace kretos {
struct FormatSettings;

// `width` x `height` canvas pixels whatever the values; without a check only the design.
Canvas pilotPicture(const PilotResult& result, const FormatSettings& fs, int width, int height);

// Rows [begin, end) of the plan and of the check as table pictures, `width` pixels wide and as
// high as they need: a header with the units, one line per row, marked rows shaded red (a rod
// beyond the rig's limit; a failing joint) with a note, given depths that differ flagged.
inline constexpr size_t kTableRowsPerPage = 40;
Canvas pilotPlanTable(const PilotPlan& plan, const FormatSettings& fs, int width, size_t begin,
                      size_t end);
Canvas pilotCheckTable(const PilotCheck& check, const FormatSettings& fs, int width, size_t begin,
                       size_t end);

} // namespace kretos
