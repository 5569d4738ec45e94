#include "trajectory/probe.h"

#include "app/app.h"

namespace kretos {

// Not built yet: the probe and the obstacle buttons come with the drawing work.
void PokazTraj(App& app) {
    (void)app;
}

void setTrackBarPosition(App& app, int position) {
    const int old = app.w.TrackBar1.position;
    app.w.TrackBar1.setPosition(position);
    if (app.w.TrackBar1.position != old) PokazTraj(app);
}

void resyncProbe(App& app) {
    (void)app;
}

void B_WprowadzPrzeszkClick(App& app) {
    const double zagl = app.num(app.w.LE_ZaglPrzesz);
    const double odleg = app.num(app.w.LE_WprowOdlegPrzesz);
    app.Przeszkody.add(zagl, odleg);
}

void B_UsunPrzeszkClick(App& app) {
    (void)app;
}
void B_NastepnaPrzeszClick(App& app) {
    (void)app;
}

} // namespace kretos
