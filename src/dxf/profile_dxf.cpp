#include "profile_dxf.h"

#include "app/app.h"
#include "cad/profile_sheet.h"
#include "dxf_writer.h"
#include "site/cover_check.h"
#include "site/site_data.h"

namespace kretos::dxf {

SheetSite sheetSite(const App& app) {
    SheetSite sheet;
    const SiteProfile& site = app.site;
    if (site.empty()) return sheet; // the two ground levels, elevations relative to F
    sheet.entryElevation = site.entryElevation;
    sheet.waterLevel = site.waterLevel;
    // The ground as the cover check uses it, without its ends at F and A (the sheet adds them).
    const std::vector<SurveyPoint> line = groundLine(site, app.g);
    for (size_t i = 1; i + 1 < line.size(); ++i)
        sheet.ground.push_back({line[i].x, line[i].z});
    const CoverReport cover = projectCover(app.g, site);
    if (cover.valid && cover.surveyMinimum)
        sheet.smallestCover = SheetSite::Cover{cover.surveyMinimum->cover, cover.surveyMinimum->x};
    return sheet;
}

std::optional<std::string> profileDxf(const App& app, int exaggeration, std::string& bytes) {
    bytes.clear();
    CadDrawing drawing;
    if (auto error = profileSheet(app.g, app.Przeszkody, sheetSite(app), exaggeration, drawing))
        return error;
    bytes = dxfBytes(drawing);
    if (bytes.empty())
        return "Profilu nie można zapisać w DXF: rysunek zawiera liczbę nieskończoną lub "
               "nieokreśloną.";
    return std::nullopt;
}

} // namespace kretos::dxf
