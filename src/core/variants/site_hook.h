#pragma once
// Where the comparison meets the site's ground data. The program holds no ground profile yet,
// so there is no smallest cover to report and the comparison leaves its row out; once ground
// data exists, this is the one place that reads it.
#include <limits>

namespace kretos {
struct App;

// The smallest cover of the bore under the site's ground (m), NaN without ground data.
inline double smallestSiteCover(const App&) {
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace kretos
