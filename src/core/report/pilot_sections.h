#pragma once
// The report's optional pages on the pilot hole: "Plan pilota" (the rods' table, over as many
// pages as it needs) and "Kontrola pilota" (the survey's table, the picture of the hole over
// the design and the verdict).
#include <vector>

#include "report/report_objects.h"

namespace kretos {
struct App;

// Each appends its objects below every object already in `objects`, numbered on from
// `firstNumber`; the title begins a new page.
void addPilotPlanSection(const App& app, std::vector<ReportObject>& objects, int firstNumber);
void addPilotCheckSection(const App& app, std::vector<ReportObject>& objects, int firstNumber);

} // namespace kretos
