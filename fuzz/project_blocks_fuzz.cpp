// libFuzzer target for the project's blocks: the site ("[KRETOS teren]") and the pilot hole
// ("[KRETOS pilot]") read through the project reader. What reads must be a site and a pilot
// survey the windows would accept, survive writing and reading back unchanged, and go through
// the cover check, the site picture (its tick loops) and the pilot check of one computed crossing
// without a crash or a hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/app.h"
#include "design/design.h"
#include "pilot/pilot.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "site/cover_check.h"
#include "site/site_block.h"
#include "site/site_picture.h"

namespace {

using namespace kretos;

void check(bool ok) {
    if (!ok) std::abort();
}

// The initial window's crossing, computed once.
const Design& design() {
    static const std::shared_ptr<const Design> computed = computeDesign(AppState{});
    return *computed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = parseProject(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;
    App app;
    applyProject(app, *parsed);
    check(siteError(app.site).empty());
    check(surveyError(app.pilot.survey).empty());

    App reread;
    const auto again = parseProject(projectText(collectProject(app)));
    check(again.has_value());
    applyProject(reread, *again);
    check(reread.site == app.site);
    check(reread.pilot == app.pilot);

    const Design& d = design();
    const CoverReport cover = projectCover(d, app.site);
    const DesignAxis axis = d.axisAt(entryElevationOf(app.site));
    siteProfilePicture(axis, cover, app.site, app.Przeszkody, d.outerDiameter(), SitePictureScale{});
    computePilot(&d, app.pilot, app.site, app.Przeszkody, app.fmt);
    return 0;
}
