/*
 * Builds the list of report sections on the first call and returns that same list afterwards: four
 * fixed rows, then the rows of each analysis in the order analyses() gives them.
 */
#include "report/report_sections.h"

#include "analyses/analyses.h"
#include "report/profile_section.h"

namespace kretos {

const std::vector<ReportSectionKind>& reportSections() {
    static const std::vector<ReportSectionKind> list = [] {
        std::vector<ReportSectionKind> sections = {
            {"opracowanie", &WindowState::CB_DaneOprac, "Dane opracowania", 118, true},
            {"dane", &WindowState::CB_SilaInst, "Dane wyjściowe i wyniki", 147, true},
            {"metodyka", &WindowState::CB_SilaInst_MO, "Metodyka obliczeń", 120, true},
            // Numbered on from the last of the objects above (KretosPicture16).
            {"profil", &WindowState::CB_ProfilSily, "Profil przewiertu i siły", 150, false,
             [](const App& app, std::vector<ReportObject>& objects) {
                 // The start stays 17 even when sections above are unticked, so a name means the
                 // same object in every report.
                 addProfileSection(app, objects, 17);
             }},
        };
        for (const AnalysisKind& a : analyses())
            sections.insert(sections.end(), a.sections.begin(), a.sections.end());
        return sections;
    }();
    return list;
}

} // namespace kretos
