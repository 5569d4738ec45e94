#include "analyses/analyses.h"

#include <algorithm>
#include <vector>

#include "app/app.h"
#include "pilot/pilot_block.h"
#include "report/comparison_section.h"
#include "report/pilot_sections.h"
#include "report/report_section.h"
#include "report/sensitivity_section.h"
#include "site/site_block.h"
#include "variants/variants.h"

namespace kretos {
namespace {

// Each analysis' own data, named by its row below. Report objects are numbered on from those
// above them; the first numbers stay where earlier reports had them.

constexpr std::string_view kSensitivityOptions[] = {"--sensitivity", "--sensitivity-csv"};
constexpr std::string_view kSensitivityJson[] = {"wrazliwosc"};
const ReportSectionKind kSensitivitySections[] = {
    {"wrazliwosc", &WindowState::CB_AnalizaWrazliwosci, "Analiza wrażliwości", 150, false,
     // After the profile section's four objects (KretosText17 to KretosDrawing20); its
     // drawings of the site, when there is one, come before.
     [](const App& app, std::vector<ReportObject>& objects) {
         addSensitivitySection(app, objects, std::max(21, nextObjectNumber(objects)));
     }},
};

constexpr std::string_view kVariantsOptions[] = {"--compare"};
constexpr std::string_view kVariantsJson[] = {"porownanie"};
const ReportSectionKind kVariantsSections[] = {
    {"porownanie", &WindowState::CB_PorownanieWariantow, "Porównanie wariantów", 150, false,
     // Numbered well past the sensitivity section, whose length follows its ranges.
     [](const App& app, std::vector<ReportObject>& objects) {
         if (app.variants.variants.size() >= 2)
             addComparisonSection(app, objects, std::max(1000, nextObjectNumber(objects)));
     },
     // Enabled only while the comparison holds two variants or more (updateComparisonBox).
     [](Control& box) {
         box.enabled = false;
         box.hint = kComparisonBoxDisabledHint;
     }},
};

constexpr std::string_view kSiteOptions[] = {"--ground", "--entry-elevation", "--required-cover"};
constexpr std::string_view kSiteJson[] = {"teren"};

constexpr std::string_view kPilotOptions[] = {"--pilot-plan", "--rod-length", "--pilot-survey",
                                              "--pilot-tolerance"};
constexpr std::string_view kPilotJson[] = {"plan_pilota", "kontrola_pilota"};
// The pilot's tables run over as many pages as the bore needs: numbered on from the rest.
const ReportSectionKind kPilotSections[] = {
    {"plan_pilota", &WindowState::CB_PlanPilota, "Plan pilota", 150, false,
     [](const App& app, std::vector<ReportObject>& objects) {
         addPilotPlanSection(app, objects, nextObjectNumber(objects));
     }},
    {"kontrola_pilota", &WindowState::CB_KontrolaPilota, "Kontrola pilota", 150, false,
     [](const App& app, std::vector<ReportObject>& objects) {
         addPilotCheckSection(app, objects, nextObjectNumber(objects));
     }},
};

constexpr std::string_view kDxfOptions[] = {"--dxf", "--dxf-exaggeration"};

} // namespace

std::span<const AnalysisKind> analyses() {
    // One row per analysis (see the header for what else a new one touches).
    static const AnalysisKind table[] = {
        {"wrazliwosc", std::nullopt, kSensitivitySections, kSensitivityOptions, kSensitivityJson},
        {"porownanie", std::nullopt, kVariantsSections, kVariantsOptions, kVariantsJson},
        {"teren",
         BlockKind{"teren", siteBlockValid, storeSiteBlock, applySiteBlock, siteBlockFault},
         {},
         kSiteOptions,
         kSiteJson},
        {"pilot", BlockKind{"pilot", pilotBlockValid, pilotBlockStore, pilotBlockApply, pilotBlockFault},
         kPilotSections, kPilotOptions, kPilotJson},
        // The profile as a CAD drawing: a file of "Pliki", nothing kept, no report section.
        {"dxf", std::nullopt, {}, kDxfOptions, {}},
    };
    return table;
}

const AnalysisKind* findAnalysis(std::string_view id) {
    const auto all = analyses();
    const auto it =
        std::find_if(all.begin(), all.end(), [id](const AnalysisKind& a) { return a.id == id; });
    return it == all.end() ? nullptr : &*it;
}

} // namespace kretos
