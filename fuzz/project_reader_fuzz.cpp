// libFuzzer target for the project file reader. Any input must read or be refused without a
// crash, a hang or a large allocation; what reads must put only in-range values into the window,
// and writing that window and reading it back must give the same project.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/app.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"

namespace {

using namespace kretos;

bool same(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameProject(const ProjectData& a, const ProjectData& b) {
    for (std::size_t i = 0; i < kRecordCount; ++i) {
        const RecordValue& x = a.records[i];
        const RecordValue& y = b.records[i];
        if (x.lines != y.lines || x.text != y.text || x.number != y.number || x.flag != y.flag)
            return false;
    }
    if (a.obstacles.size() != b.obstacles.size()) return false;
    for (std::size_t i = 0; i < a.obstacles.size(); ++i) {
        const Obstacle& o = a.obstacles[i];
        const Obstacle& p = b.obstacles[i];
        if (!same(o.zagl, p.zagl) || !same(o.odleg, p.odleg) || !same(o.wybrana, p.wybrana) ||
            !same(o.usunieta, p.usunieta))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = parseProject(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) return 0;

    App app;
    applyProject(app, *parsed);
    for (const Control* c : app.w.all()) {
        if (c->kind == ControlKind::ComboBox &&
            (c->itemIndex < 0 || c->itemIndex >= static_cast<int>(c->items.size())))
            std::abort();
        if (c->kind == ControlKind::UpDown &&
            (c->position < c->minimum || c->position > c->maximum))
            std::abort();
    }
    if (app.Przeszkody.entries().empty()) std::abort();

    const ProjectData stored = collectProject(app);
    const auto reread = parseProject(projectText(stored));
    if (!reread || !sameProject(*reread, stored)) std::abort();
    return 0;
}
