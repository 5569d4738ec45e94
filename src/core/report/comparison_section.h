#pragma once
// The report's optional page "Porównanie wariantów": the variants with their projects, the table
// and the variants' bore axes drawn over each other.
#include <vector>

#include "report/report_objects.h"

namespace kretos {
struct App;

// Appends the section's objects (numbered on from `firstNumber`) below every object already in
// `objects`, each variant of app.variants computed afresh; the title begins a new page.
void addComparisonSection(const App& app, std::vector<ReportObject>& objects, int firstNumber);

} // namespace kretos
