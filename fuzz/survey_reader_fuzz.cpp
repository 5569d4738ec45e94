// libFuzzer target for the one survey reader: the ground's points and the pilot hole's joints,
// pasted (UTF-8) or from a file's bytes. Any input must be read or refused with a message; what
// is read must hold only finite numbers within the layout's limits, and a refused input no rows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "pilot/pilot.h"
#include "pilot/survey_text.h"
#include "site/survey_text.h"

namespace {

using namespace kretos;

void check(bool ok) {
    if (!ok) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte chooses the survey (bit 0) and a file's bytes or pasted text (bit 1).
    const bool pilot = data[0] & 1, file = data[0] & 2;
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    if (!pilot) {
        const SurveyRead r = file ? readSurveyFile(bytes) : readSurveyRows(bytes);
        check(r.ok() ? !r.points.empty() : r.points.empty());
        check(r.points.size() <= kMaxSurveyPoints);
        for (const SurveyPoint& p : r.points)
            check(std::isfinite(p.x) && std::isfinite(p.z));
        // The check the window and kretos-batch make next.
        // The check the window and kretos-batch make next: an accepted survey has no two points at
        // one station, and names exactly the rows outside the bore.
        const SurveyCheck c = checkSurvey(r.points, 150.0);
        if (c.error.empty()) {
            check(c.duplicate == std::make_pair(0, 0));
            std::size_t outside = 0;
            for (const SurveyPoint& p : r.points) outside += (p.x < 0 || p.x > 150.0) ? 1 : 0;
            check(c.outside.size() == outside && c.note.empty() == (outside == 0));
        }
        return 0;
    }
    const SurveyText t = file ? readSurveyJointsFile(bytes) : parseSurveyText(bytes);
    check(t.error.empty() != t.joints.empty());
    if (t.error.empty()) {
        check(usableSurveyError(t.joints).empty());
        check(t.joints.size() >= 2 &&
              t.joints.size() <= static_cast<std::size_t>(kMaxSurveyJoints));
        for (const SurveyJoint& j : t.joints)
            check(std::isfinite(j.md) && std::isfinite(j.pitch) &&
                  (std::isnan(j.depth) || std::isfinite(j.depth)));
    }
    return 0;
}
