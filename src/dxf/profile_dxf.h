#pragma once
// The profile of the last trajectory recomputation as DXF bytes: what "Eksportuj profil do
// DXF..." and kretos-batch --dxf write.
#include <optional>
#include <string>

#include "cad/profile_sheet.h"

namespace kretos {
struct App;
}

namespace kretos::dxf {

// Default vertical exaggeration of the export.
inline constexpr int kDefaultExaggeration = 1;

// What the drawing shows of the project's site: nothing without site data (the two ground
// levels, relative elevations), else its elevations, the ground line as the cover check uses it,
// the water level and the smallest cover between the first and last survey point.
SheetSite sheetSite(const App& app);

// The file's bytes in `bytes`; nullopt on success, else a Polish message why the profile
// cannot be drawn (nothing is written then).
std::optional<std::string> profileDxf(const App& app, int exaggeration, std::string& bytes);

} // namespace kretos::dxf
