/*
 * Routes a control's event to the code that answers it. A constant table pairs controls and events
 * with handlers, and small templates give handlers of different shapes the one signature the table
 * stores. On leaving a control, dispatch first looks its name up in the field table, then walks
 * the binding rows for that event. Handlers share the App they are given and return nothing, so
 * their effects are left in its state.
 */
#include "app/bindings.h"

#include <array>

#include "app/app.h"
#include "app/events.h"
#include "input/field_input.h"
#include "input/field_table.h"
#include "report/report_objects.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "trajectory/linked_controls.h"
#include "trajectory/probe.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// A handler that takes no argument.
template <void (*Handler)(App&)> void plain(App& app, int) {
    // Dropping the argument lets a handler that takes only App fit ControlHandler. Each
    // instantiation is a function of its own, so its address can stand in the constexpr table.
    Handler(app);
}

// One arrow click on an up-down: its changing handler, the position moved by one step within
// its range and mirrored into its hidden companion field, then the recomputation of the
// up-downs.
template <void (*Changing)(App&), Control WindowState::*UpDown, Control WindowState::*Companion>
void stepUpDown(App& app, int step) {
    Changing(app);
    Control& upDown = app.w.*UpDown;
    // Only the sign of the argument counts: from position 7, a step of 3 asks for 8, -3 for 6 and
    // 0 for 7. The position is read after the changing handler has run, so a change made there
    // would be the starting point.
    setUpDown(upDown, app.w.*Companion, upDown.position + (step > 0 ? 1 : step < 0 ? -1 : 0));
    RysujTraj_Click(app);
}

// PageControl1 shows another page (itemIndex already set): the page's show event comes
// first, then the control's change event.
void pageChanged(App& app) {
    if (app.w.PageControl1.itemIndex == PageAnaliza) TS_AnalizaNaprezenShow(app);
    RysujTraj(app);
}

using W = WindowState;
using E = ControlEvent;

// The array's length is deduced from its rows. Where two rows share a control and an event, their
// order here is the order they run in.
constexpr std::array kBindings = {
    // Leaving a control. The numeric fields' exits are in the field table.
    ControlBinding{&W::LabeledEdit1, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LabeledEdit2, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LabeledEdit3, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LabeledEdit4, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LE_sumObcRury, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LE_NaprTermiczne, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::LE_NaprObwodObc, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::B_WprowadzPrzeszk, E::Exit, plain<PokazTraj>},
    ControlBinding{&W::B_UsunPrzeszk, E::Exit, plain<RysujTraj>},
    ControlBinding{&W::TabRurociag, E::Exit, plain<TabRurociagExit>},
    // Entering a control or a page.
    ControlBinding{&W::TabTrajektoria, E::Enter, plain<RysujTraj>},
    ControlBinding{&W::B_OblNapr, E::Enter, plain<RysujTraj>},
    // Clicks.
    ControlBinding{&W::B_Obl_DNZ, E::Click, plain<B_Obl_DNZClick>},
    ControlBinding{&W::B_OblNapr, E::Click, plain<B_OblNaprClick>},
    ControlBinding{&W::B_WprowadzPrzeszk, E::Click, plain<B_WprowadzPrzeszkClick>},
    ControlBinding{&W::B_UsunPrzeszk, E::Click, plain<B_UsunPrzeszkClick>},
    ControlBinding{&W::B_NastepnaPrzesz, E::Click, plain<B_NastepnaPrzeszClick>},
    ControlBinding{&W::CB_PolaczH, E::Click, plain<CB_PolaczHClick>},
    ControlBinding{&W::CB_PolaczK, E::Click, plain<CB_PolaczKClick>},
    ControlBinding{&W::L_ZamknijOprog, E::Click, plain<L_ZamknijOprogClick>},
    ControlBinding{&W::Button1, E::Click, plain<Button1Click>},
    ControlBinding{&W::L_Krzyzyk, E::Click, plain<L_KrzyzykClick>},
    ControlBinding{&W::B_ZatwierdzSkladRap, E::Click, plain<B_ZatwierdzSkladRapClick>},
    // Changes by the user.
    ControlBinding{&W::CB_balast, E::Change, plain<CB_balastChange>},
    ControlBinding{&W::TrackBar1, E::Change, plain<PokazTraj>},
    ControlBinding{&W::PageControl1, E::Change, plain<pageChanged>},
    // Up-down arrows.
    ControlBinding{&W::UD_Traj_Hwe, E::Step,
                   stepUpDown<UD_Traj_HweChanging, &W::UD_Traj_Hwe, &W::LabeledEdit1>},
    ControlBinding{&W::UD_Traj_Hwy, E::Step,
                   stepUpDown<UD_Traj_HwyChanging, &W::UD_Traj_Hwy, &W::LabeledEdit2>},
    ControlBinding{&W::UD_Traj_KatWe, E::Step,
                   stepUpDown<UD_Traj_KatWeChanging, &W::UD_Traj_KatWe, &W::LabeledEdit3>},
    ControlBinding{&W::UD_Traj_KatWy, E::Step,
                   stepUpDown<UD_Traj_KatWyChanging, &W::UD_Traj_KatWy, &W::LabeledEdit4>},
    // The window itself.
    ControlBinding{&W::Form1, E::Resize, plain<RysujTraj>},
    ControlBinding{&W::Form1, E::Activate, plain<DomyslnaZakladka>},
};

} // namespace

// The span points into a constant with static storage, so callers may keep it for the whole run.
std::span<const ControlBinding> controlBindings() {
    return kBindings;
}

bool dispatch(App& app, const Control& control, ControlEvent event, int argument) {
    bool bound = false;
    if (event == ControlEvent::Exit) {
        if (const FieldRule* f = findField(control.name)) {
            bound = true;
            // A field either takes the full recomputation or runs its own exit step, not both. The
            // rows below are still searched afterwards.
            if (f->exit == ExitKind::Recompute)
                RysujTraj(app);
            else
                runExitStep(app, *f);
        }
    }
    for (const ControlBinding& b : kBindings) {
        // Rows match by address, while the field table matches by name. The control must therefore
        // be a member of this app's own window state: a copy of it would find its field rule but
        // no row.
        if (b.event != event || &(app.w.*b.control) != &control) continue;
        bound = true;
        b.handler(app, argument);
    }
    // True tells that something was bound and ran, not that it succeeded.
    return bound;
}

// Compares addresses too, so the control must belong to the given window state.
bool isBound(const WindowState& w, const Control& control, ControlEvent event) {
    for (const ControlBinding& b : kBindings)
        if (b.event == event && &(w.*b.control) == &control) return true;
    return false;
}

} // namespace kretos
