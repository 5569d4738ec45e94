#pragma once
// The profile of the program's design as DXF bytes: what "Eksportuj profil do DXF..." and
// kretos-batch --dxf write.
#include <optional>
#include <string>

#include "cad/profile_sheet.h"

namespace kretos {
struct App;
struct Design;
struct SiteProfile;
} // namespace kretos

namespace kretos::dxf {

// Default vertical exaggeration of the export.
inline constexpr int kDefaultExaggeration = 1;

// What the drawing shows of the project's site: nothing without site data (the two ground
// levels, relative elevations), else its elevations, the ground line as the cover check uses it,
// the water level and the smallest cover between the first and last survey point.
SheetSite sheetSite(const Design& design, const SiteProfile& site);
// The same for a program's state: its design (currentDesign) and site.
SheetSite sheetSite(const App& app);

// The file's bytes in `bytes`; nullopt on success, else a Polish message why the profile
// cannot be drawn (nothing is written then): without a design whose trajectory was computed, the
// stop's own message.
std::optional<std::string> profileDxf(const Design* design, const ObstacleList& obstacles,
                                      const SiteProfile& site, int exaggeration,
                                      std::string& bytes);
// The same for a program's state: its design (currentDesign), obstacles and site.
std::optional<std::string> profileDxf(const App& app, int exaggeration, std::string& bytes);

} // namespace kretos::dxf
