#include "app/layout.h"

#include <cmath>

#include "app/app.h"

namespace kretos {

int roundHalfEven(double x) {
    return static_cast<int>(std::nearbyint(x));
}

void CentrujNaEkranie(App& app) {
    WindowState& w = app.w;
    w.PageControl1.geometry.height = w.Form1.clientHeight;
    w.PageControl1.geometry.width = w.Form1.clientWidth;
    // The tab bar and frame take what the toolkit needs; the gui reports it as the difference
    // between the control and its client area.
    w.PageControl1.clientWidth = w.PageControl1.geometry.width - app.pageControlFrame.width;
    w.PageControl1.clientHeight = w.PageControl1.geometry.height - app.pageControlFrame.height;

    // Every page has the size of TabDaneProj, the reference for all group boxes.
    for (Control* page :
         {&w.TabDaneProj, &w.TabRurociag, &w.TabTrajektoria, &w.TS_AnalizaNaprezen}) {
        page->geometry.width = page->clientWidth = w.PageControl1.clientWidth;
        page->geometry.height = page->clientHeight = w.PageControl1.clientHeight;
    }
    const double pageW = w.TabDaneProj.geometry.width;
    const double pageH = w.TabDaneProj.geometry.height;

    // Nothing is clamped: a box larger than its page is cut off equally on both sides.
    for (Control* box : {&w.GB_DaneOpracowania, &w.GroupBoxRura, &w.GB_AnalizaNapr}) {
        box->geometry.top = roundHalfEven(pageH * 0.5 - box->geometry.height * 0.5);
        box->geometry.left = roundHalfEven(pageW * 0.5 - box->geometry.width * 0.5);
    }
    w.GB_Trajektoria.geometry.left =
        roundHalfEven(pageW * 0.5 - w.GB_Trajektoria.geometry.width * 0.5);
}

void showPanelCentred(App& app, Control& panel) {
    const Geometry& page = app.w.TabDaneProj.geometry;
    panel.geometry.top = roundHalfEven(page.height * 0.5 - panel.geometry.height * 0.5);
    panel.geometry.left = roundHalfEven(page.width * 0.5 - panel.geometry.width * 0.5);
    panel.visible = true;
}

} // namespace kretos
