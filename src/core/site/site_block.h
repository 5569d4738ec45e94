#pragma once
// The site profile in the project file: the block "[KRETOS teren]" after the records.
//
// Its lines, numbers written with a point and as many digits as they need to read back exactly:
//   rzedna_F;<m n.p.m.>           empty after ';' for elevations relative to F
//   zwierciadlo_wody;<m n.p.m.>   empty after ';' without a water level
//   punkty;<n>                    then n lines "<odległość od F>;<rzędna>"
//   wymagania;<k>                 then k lines "<od>;<do>;<przykrycie>;<opis>"
// The description is the rest of its line (it may hold ';').
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_blocks.h"
#include "site/site_data.h"

namespace kretos {
struct App;

std::vector<std::string> siteBlockLines(const SiteProfile& site);
// nullopt when the lines are not such a block, or hold a site that siteError refuses; then
// `why`, when given, says which line and what is wrong.
std::optional<SiteProfile> parseSiteBlock(const std::vector<std::string>& lines,
                                          BlockFault* why = nullptr);

// The first thing of a site that cannot be used, as a Polish message: a value beyond its range
// (site_data.h), two survey points at one station, too many points or stretches, a stretch
// entered backwards. Empty when everything can.
std::string siteError(const SiteProfile& site);

// The block kind's functions (see project_blocks.h).
bool siteBlockValid(const std::vector<std::string>& lines);
std::optional<BlockFault> siteBlockFault(const std::vector<std::string>& lines);
std::optional<std::vector<std::string>> storeSiteBlock(const App& app);
void applySiteBlock(App& app, const std::vector<std::string>* lines);

// A number as the block writes it: a point, shortest exact form.
std::string exactNumber(double v);
// A finite number with a point as the decimal separator and nothing around it (the block's
// numbers and the batch options'); nullopt for anything else.
std::optional<double> readPointNumber(std::string_view s);

} // namespace kretos
