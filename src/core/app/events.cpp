/*
 * Turns the window's events into calls of the bound handlers. An event that arrives with a
 * control's name is looked up in app.w and passed to dispatch, while page, resize and slider
 * events go to dispatch with their control directly. First activation, the about panel and the
 * quit and help commands run their own code here, asking and reporting through app.dialogs.
 */
#include "app/events.h"

#include <string>

#include "app/app.h"
#include "app/bindings.h"
#include "app/layout.h"
#include "platform/platform.h"
#include "project/project_document.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// What the table binds to that event of the control of that name; a name no control has
// runs nothing.
void dispatchByName(App& app, std::string_view name, ControlEvent event, int argument = 0) {
    if (const Control* c = app.w.find(name)) dispatch(app, *c, event, argument);
}

} // namespace

void onExit(App& app, std::string_view control) {
    dispatchByName(app, control, ControlEvent::Exit);
}

void onEnter(App& app, std::string_view control) {
    dispatchByName(app, control, ControlEvent::Enter);
}

void onClick(App& app, std::string_view control) {
    dispatchByName(app, control, ControlEvent::Click);
}

void onListChange(App& app, std::string_view control) {
    dispatchByName(app, control, ControlEvent::Change);
}

void onPageChange(App& app) {
    dispatch(app, app.w.PageControl1, ControlEvent::Change);
}

void onResize(App& app) {
    dispatch(app, app.w.Form1, ControlEvent::Resize);
}

void DomyslnaZakladka(App& app) {
    if (!app.firstActivationDone) {
        // Set before setUp runs, so a later activation, such as the second one in
        // computeEverything, only brings the page back.
        app.firstActivationDone = true;
        app.Przeszkody.setUp();
    }
    app.w.PageControl1.itemIndex = PageRurociag;
}

void Pom_OprogramieClick(App& app) {
    // At the start-up sizes, a 560 x 361 panel on a 969 x 571 page lands at top 285.5 - 180.5 =
    // 105 and left 484.5 - 280 = 204.5, rounded to even as 204.
    showPanelCentred(app, app.w.P_Oprogramie);
}

void L_ZamknijOprogClick(App& app) {
    app.w.P_Oprogramie.visible = false;
}
void Button1Click(App& app) {
    app.w.P_Oprogramie.visible = false;
}

bool Menu_Zakoncz(App& app, std::string_view programDir) {
    // One question only: with unsaved changes, whether to save them replaces "Zamknąć program?".
    if (hasUnsavedChanges(app)) return settleUnsavedChanges(app, programDir);
    return app.dialogs->askYesNo("Zamknąć program?", "KRETOS");
}

void Menu_Pomoc_Obsluga(App& app, std::string_view programDir) {
    const std::string path = std::string(programDir) + "/Pomoc/Pomoc.pdf";
    if (app.dialogs->openDocument(path)) return;
    const std::string file = platform::nativePath(path);
    // Looked at only after opening has failed, to choose the message; a directory of that name
    // also counts as not found.
    if (platform::pathKind(path) != platform::PathKind::RegularFile)
        app.dialogs->message("Nie znaleziono pliku pomocy programu:\n" + file);
    else
        app.dialogs->message("Nie można otworzyć pliku pomocy programu:\n" + file +
                             "\n\nSprawdź, czy zainstalowano program do przeglądania plików PDF.");
}

void onUpDownClick(App& app, std::string_view upDown, int step) {
    dispatchByName(app, upDown, ControlEvent::Step, step);
}

void onTrackBarChange(App& app) {
    dispatch(app, app.w.TrackBar1, ControlEvent::Change);
}

} // namespace kretos
