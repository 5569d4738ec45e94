#include "app/user_steps.h"

#include "app/app.h"
#include "app/events.h"
#include "math/errors.h"
#include "project/project_menu.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/trajectory.h"

namespace kretos {

std::optional<std::string> computeEverything(App& app, const ProjectData* project) {
    auto* dialogs = dynamic_cast<RecordingDialogs*>(app.dialogs);
    const size_t shownBefore = dialogs ? dialogs->messages.size() : 0;
    try {
        // The window opens on "Dane wyjściowe". Opening a project shows the first page and the
        // window's re-activation after the dialog brings that page back; nothing is recomputed
        // in between. (The recomputation of the window's first showing works on the initial
        // texts only and every later one replaces it, so it is left out: a run that stops
        // early shows no results of texts that are not the project's.)
        DomyslnaZakladka(app);
        if (project) {
            openProject(app, *project);
            DomyslnaZakladka(app);
        }
        B_Obl_DNZClick(app);

        // To the trajectory page: leaving the pipe page copies the radius, the change of page
        // recomputes.
        TabRurociagExit(app);
        app.w.PageControl1.itemIndex = PageTrajektoria;
        onPageChange(app);

        // To the stress page and its button.
        app.w.PageControl1.itemIndex = PageAnaliza;
        onPageChange(app);
        onEnter(app, "B_OblNapr");
        B_OblNaprClick(app);
    } catch (const KretosError& e) {
        return e.message() + ".";
    } catch (const std::exception& e) {
        return std::string(e.what()) + ".";
    }
    if (dialogs && dialogs->messages.size() > shownBefore) return dialogs->messages[shownBefore];
    return std::nullopt;
}

} // namespace kretos
