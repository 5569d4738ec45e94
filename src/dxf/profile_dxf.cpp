/*
 * Collects what the profile drawing needs from a design and its site, has profileSheet lay it out
 * and dxfBytes turn it into file bytes. The first stage that fails ends the export with a message.
 * The App overloads take their arguments from the program's state and call the others.
 */
#include "profile_dxf.h"

#include "app/app.h"
#include "cad/profile_sheet.h"
#include "design/design.h"
#include "dxf_writer.h"
#include "site/cover_check.h"
#include "site/site_data.h"

namespace kretos::dxf {

SheetSite sheetSite(const Design& design, const SiteProfile& site) {
    SheetSite sheet;
    if (site.empty()) return sheet; // the two ground levels, elevations relative to F
    sheet.entryElevation = site.entryElevation;
    sheet.waterLevel = site.waterLevel;
    // The ground as the cover check uses it, without its ends at F and A (the sheet adds them).
    const std::vector<SurveyPoint> line = groundLine(site, design.values);
    // Comparing i + 1 with the size keeps an empty line from wrapping the unsigned size below
    // zero; five points give indices 1 to 3.
    for (size_t i = 1; i + 1 < line.size(); ++i)
        sheet.ground.push_back({line[i].x, line[i].z});
    const CoverReport cover = projectCover(design, site);
    if (cover.valid && cover.surveyMinimum)
        sheet.smallestCover = SheetSite::Cover{cover.surveyMinimum->cover, cover.surveyMinimum->x};
    return sheet;
}

SheetSite sheetSite(const App& app) {
    return sheetSite(*currentDesign(app), app.site);
}

std::optional<std::string> profileDxf(const Design* design, const ObstacleList& obstacles,
                                      const SiteProfile& site, int exaggeration,
                                      std::string& bytes) {
    // Cleared first, so each error return below leaves the caller with no bytes.
    bytes.clear();
    if (!design) return noDesignMessage(design);
    CadDrawing drawing;
    if (auto error =
            profileSheet(*design, obstacles, sheetSite(*design, site), exaggeration, drawing))
        return error;
    bytes = dxfBytes(drawing);
    if (bytes.empty())
        return "Profilu nie można zapisać w DXF: rysunek zawiera liczbę nieskończoną lub "
               "nieokreśloną.";
    return std::nullopt;
}

std::optional<std::string> profileDxf(const App& app, int exaggeration, std::string& bytes) {
    // Kept in one expression: whatever currentDesign returns lives at least until the call is
    // done.
    return profileDxf(currentDesign(app).get(), app.Przeszkody, app.site, exaggeration, bytes);
}

} // namespace kretos::dxf
