// The report configuration panel P_SkladRaport: shown centred over the first page, hidden by
// its "x" and its button "Wyjdź"; the "x" darkens under the pointer.
#include "app/app.h"
#include "app/layout.h"
#include "report/report_objects.h"

namespace kretos {

void R_SkladRapClick(App& app) {
    showPanelCentred(app, app.w.P_SkladRaport);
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
