#pragma once
// The report's optional page "Analiza wrażliwości siły instalacyjnej": the ranges, the table
// (one per ballast choice when both are asked for) and the chart of the pull-back force.
#include <vector>

#include "report/report_objects.h"

namespace kretos {
struct App;

// Appends the section's objects (numbered on from `firstNumber`) below every object already in
// `objects`, computed from app.sensitivity on a copy of the state; the title begins a new page.
void addSensitivitySection(const App& app, std::vector<ReportObject>& objects, int firstNumber);

} // namespace kretos
