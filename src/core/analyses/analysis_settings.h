#pragma once
// What the analyses (analyses/analyses.h) keep in the program's state: one member per analysis,
// named as the code reads it (app.sensitivity, app.variants, app.pilot, app.site). AppState
// holds them through this one struct, so a new analysis adds its member here and nowhere in
// the state itself.
#include "pilot/pilot.h"
#include "sensitivity/sensitivity.h"
#include "site/site_data.h"
#include "variants/variant_list.h"

namespace kretos {

struct AnalysisSettings {
    // The ranges of the sensitivity analysis: kept while the program runs, never in a project.
    SensitivitySettings sensitivity;
    // The variants of "Porównanie wariantów": kept while the program runs, never in a project.
    VariantList variants;
    // The pilot hole's rod length, tolerance and survey: stored in the project file.
    PilotSettings pilot;
    // The crossing's site (ground, water, required cover): optional project data, saved in the
    // project file's "teren" block and replaced by opening a project.
    SiteProfile site;
};

} // namespace kretos
