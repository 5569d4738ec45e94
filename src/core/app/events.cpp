#include "app/events.h"

#include <array>
#include <string>

#include "app/app.h"
#include "app/layout.h"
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

// Controls whose exit runs the trajectory recomputation besides the geometry fields.
constexpr std::array kRecomputeOnExit = {
    "LabeledEdit1",  "LabeledEdit2",  "LabeledEdit3",     "LabeledEdit4",
    "B_UsunPrzeszk", "LE_sumObcRury", "LE_NaprTermiczne", "LE_NaprObwodObc",
};

bool oneOf(std::string_view name, const auto& names) {
    for (std::string_view n : names)
        if (n == name) return true;
    return false;
}

} // namespace

void onExit(App& app, std::string_view control) {
    if (const FieldSpec* f = findField(control)) {
        if (f->exit == ExitKind::Recompute)
            RysujTraj(app);
        else
            runExitStep(app, *f);
    } else if (oneOf(control, kRecomputeOnExit)) {
        RysujTraj(app);
    } else if (control == "B_WprowadzPrzeszk") {
        PokazTraj(app);
    } else if (control == "TabRurociag") {
        TabRurociagExit(app);
    }
}

void onEnter(App& app, std::string_view control) {
    if (control == "TabTrajektoria" || control == "B_OblNapr") RysujTraj(app);
}

void onClick(App& app, std::string_view control) {
    if (control == "B_Obl_DNZ")
        B_Obl_DNZClick(app);
    else if (control == "B_OblNapr")
        B_OblNaprClick(app);
    else if (control == "B_WprowadzPrzeszk")
        B_WprowadzPrzeszkClick(app);
    else if (control == "B_UsunPrzeszk")
        B_UsunPrzeszkClick(app);
    else if (control == "B_NastepnaPrzesz")
        B_NastepnaPrzeszClick(app);
    else if (control == "CB_PolaczH")
        CB_PolaczHClick(app);
    else if (control == "CB_PolaczK")
        CB_PolaczKClick(app);
    else if (control == "L_ZamknijOprog")
        L_ZamknijOprogClick(app);
    else if (control == "Button1")
        Button1Click(app);
    else if (control == "L_Krzyzyk")
        L_KrzyzykClick(app);
    else if (control == "B_ZatwierdzSkladRap")
        B_ZatwierdzSkladRapClick(app);
}

void onListChange(App& app, std::string_view control) {
    if (control == "CB_balast") CB_balastChange(app);
}

void onPageChange(App& app) {
    // The page's show event comes first, then the control's change event.
    if (app.w.PageControl1.itemIndex == PageAnaliza) TS_AnalizaNaprezenShow(app);
    RysujTraj(app);
}

void onResize(App& app) {
    RysujTraj(app);
}

void DomyslnaZakladka(App& app) {
    if (!app.firstActivationDone) {
        app.firstActivationDone = true;
        app.Przeszkody.setUp();
    }
    app.w.PageControl1.itemIndex = PageRurociag;
}

void Pom_OprogramieClick(App& app) {
    const Geometry& page = app.w.TabDaneProj.geometry;
    Geometry& panel = app.w.P_Oprogramie.geometry;
    panel.top = roundHalfEven(page.height * 0.5 - panel.height * 0.5);
    panel.left = roundHalfEven(page.width * 0.5 - panel.width * 0.5);
    app.w.P_Oprogramie.visible = true;
}

void L_ZamknijOprogClick(App& app) {
    app.w.P_Oprogramie.visible = false;
}
void Button1Click(App& app) {
    app.w.P_Oprogramie.visible = false;
}

bool Menu_Zakoncz(App& app) {
    return app.dialogs->askYesNo("Zamknąć program?", "KRETOS");
}

void Menu_Pomoc_Obsluga(App& app, std::string_view programDir) {
    app.dialogs->openDocument(std::string(programDir) + "/Pomoc/Pomoc.pdf");
}

void onUpDownClick(App& app, std::string_view upDown, int step) {
    WindowState& w = app.w;
    struct Binding {
        std::string_view name;
        void (*changing)(App&);
        Control& upDown;
        Control& companion;
    };
    const Binding bindings[] = {
        {"UD_Traj_Hwe", UD_Traj_HweChanging, w.UD_Traj_Hwe, w.LabeledEdit1},
        {"UD_Traj_Hwy", UD_Traj_HwyChanging, w.UD_Traj_Hwy, w.LabeledEdit2},
        {"UD_Traj_KatWe", UD_Traj_KatWeChanging, w.UD_Traj_KatWe, w.LabeledEdit3},
        {"UD_Traj_KatWy", UD_Traj_KatWyChanging, w.UD_Traj_KatWy, w.LabeledEdit4},
    };
    for (const Binding& b : bindings) {
        if (b.name != upDown) continue;
        b.changing(app);
        setUpDown(b.upDown, b.companion, b.upDown.position + (step > 0 ? 1 : step < 0 ? -1 : 0));
        RysujTraj_Click(app);
        return;
    }
}

void onTrackBarChange(App& app) {
    PokazTraj(app);
}

} // namespace kretos
