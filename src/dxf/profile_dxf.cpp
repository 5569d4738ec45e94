#include "profile_dxf.h"

#include "app/app.h"
#include "cad/profile_sheet.h"
#include "dxf_writer.h"

namespace kretos::dxf {

std::optional<std::string> profileDxf(const App& app, int exaggeration, std::string& bytes) {
    bytes.clear();
    // Without site data the ground is the two levels, the elevations relative to F.
    const SheetSite site;
    CadDrawing drawing;
    if (auto error = profileSheet(app.g, app.Przeszkody, site, exaggeration, drawing)) return error;
    bytes = dxfBytes(drawing);
    return std::nullopt;
}

} // namespace kretos::dxf
