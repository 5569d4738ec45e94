// libFuzzer target for the whole batch flow: a fuzzed project is opened and computed as
// kretos-batch does it (first activation, opening, "OBLICZ" on the pipe page, the trajectory
// page's recomputation, the stress page's recomputation and "OBLICZ"), drawn at a fuzzed width,
// then probed at fuzzed slider positions. Any input must finish without a crash or a hang; a
// flow or probe step that did not stop must leave no field it wrote showing an infinity or a
// NaN.
//
// Input: two bytes of picture width, one byte of settings (bit 0: a point as the decimal
// separator), three bytes of slider positions, then the project file's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "app/app.h"
#include "app/events.h"
#include "batch_options.h"
#include "batch_run.h"
#include "math/errors.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "app/picture_layout.h"
#include "trajectory/profile_drawing.h"

namespace {

using namespace kretos;

constexpr std::size_t kHeader = 6;

// What an infinity or a NaN looks like in a field: the pattern formatter's words, and the
// words parse number accepts.
bool showsNonFinite(const std::string& text) {
    std::string lower;
    for (char c : text)
        lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return lower.find("inf") != std::string::npos || lower.find("nan") != std::string::npos;
}

// The texts of every control, in window order.
std::vector<std::string> texts(const App& app) {
    std::vector<std::string> out;
    for (const Control* c : app.w.all())
        out.push_back(c->text);
    return out;
}

// Every field whose text is not the one it had before (the flow wrote it) shows a number.
void requireFiniteWrites(const App& app, const std::vector<std::string>& before, const char* when) {
    const auto controls = app.w.all();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Control& c = *controls[i];
        if (c.text != before[i] && showsNonFinite(c.text)) {
            std::fprintf(stderr, "%s: %s shows \"%s\"\n", when, c.name, c.text.c_str());
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < kHeader) return 0;
    const int width =
        batch::kMinPictureWidth +
        ((data[0] << 8) | data[1]) % (batch::kMaxPictureWidth - batch::kMinPictureWidth + 1);
    const char decimal = (data[2] & 1) ? '.' : ',';
    const std::uint8_t slider[3] = {data[3], data[4], data[5]};
    const auto project = parseProject(
        std::string_view(reinterpret_cast<const char*>(data + kHeader), size - kHeader));
    if (!project) return 0;

    // The window as the project leaves it, before anything is computed.
    std::vector<std::string> opened;
    {
        App fresh;
        fresh.fmt = batch::separatorsFor(decimal);
        openProject(fresh, *project);
        opened = texts(fresh);
    }

    batch::BatchDialogs dialogs;
    App app(&dialogs);
    app.fmt = batch::separatorsFor(decimal);
    setDrawingWidth(app, width);
    if (batch::computeEverything(app, &*project)) return 0; // stopped: nothing to check
    requireFiniteWrites(app, opened, "flow");
    // The picture the batch tool writes, at the fuzzed width.
    if (paintProfile(app.g, app.Przeszkody, width).ops.empty()) std::abort();

    // The probe at the ends and at three fuzzed positions of the slider.
    const int M = app.w.TrackBar1.maximum;
    for (int p : {0, M, slider[0] * M / 255, slider[1] * M / 255, slider[2] * M / 255}) {
        const std::vector<std::string> before = texts(app);
        app.w.TrackBar1.setPosition(p);
        try {
            onTrackBarChange(app);
        } catch (const KretosError&) {
            continue; // the probe stopped, as the error box would show
        }
        requireFiniteWrites(app, before, "probe");
    }
    return 0;
}
