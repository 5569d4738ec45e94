// The report configuration panel P_SkladRaport: shown centred over the first page, hidden by
// its "x" and its button "Wyjdź"; the "x" darkens under the pointer.
#include "app/app.h"
#include "app/layout.h"
#include "report/report_objects.h"

namespace kretos {

void R_SkladRapClick(App& app) {
    // Centred on the first tab page, not on the whole window.
    const Geometry& page = app.w.TabDaneProj.geometry;
    Geometry& panel = app.w.P_SkladRaport.geometry;
    panel.top = roundHalfEven(page.height * 0.5 - panel.height * 0.5);
    panel.left = roundHalfEven(page.width * 0.5 - panel.width * 0.5);
    // A panel made visible comes to the front (the gui raises it).
    app.w.P_SkladRaport.visible = true;
}

void L_KrzyzykClick(App& app) {
    app.w.P_SkladRaport.visible = false;
}

void B_ZatwierdzSkladRapClick(App& app) {
    app.w.P_SkladRaport.visible = false;
}

void L_KrzyzykMouseEnter(App& app) {
    app.w.L_Krzyzyk.background = ColorRole::Black;
}

void L_KrzyzykMouseLeave(App& app) {
    app.w.L_Krzyzyk.background = ColorRole::ActiveBorder;
}

} // namespace kretos
