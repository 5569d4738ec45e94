#pragma once
// The window's events as the gui (and the batch calculator) deliver them, by the control's
// name; each runs what the binding table (app/bindings.h) binds to that event, in its order.
#include <string_view>

namespace kretos {
struct App;

// Focus leaves a control (a field, a button, the page TabRurociag).
void onExit(App& app, std::string_view control);
// Focus enters a control (TabTrajektoria, B_OblNapr).
void onEnter(App& app, std::string_view control);
// A button or label is clicked.
void onClick(App& app, std::string_view control);
// The selection of a list changes by the user (CB_balast).
void onListChange(App& app, std::string_view control);
// PageControl1's page changed to PageControl1.itemIndex; runs the recomputation and, for the
// stress page, its show handler.
void onPageChange(App& app);
// Form1 resized (Form1.clientWidth/clientHeight already set).
void onResize(App& app);
// Form1 becomes the active window.
void DomyslnaZakladka(App& app);

// About panel.
void Pom_OprogramieClick(App& app);
void L_ZamknijOprogClick(App& app);
void Button1Click(App& app);

// "Zakończ program": true when the program may end. Asks "Zamknąć program?", or, with unsaved
// changes, only whether to save them (programDir as for Menu_Zapisz).
bool Menu_Zakoncz(App& app, std::string_view programDir = {});
// "Obsługa programu": opens Pomoc/Pomoc.pdf beside the executable; when the system cannot
// open it, says so naming the file. programDir without a trailing separator.
void Menu_Pomoc_Obsluga(App& app, std::string_view programDir);

// One arrow click on an up-down (UD_Traj_Hwe, UD_Traj_Hwy, UD_Traj_KatWe, UD_Traj_KatWy): its
// changing handler, the position moved by step (+1 up, -1 down) within its range and mirrored
// into its hidden companion field, then RysujTraj_Click. Any other name does nothing.
void onUpDownClick(App& app, std::string_view upDown, int step);
// TrackBar1's position changed by the user (TrackBar1.position already set): the probe.
void onTrackBarChange(App& app);

} // namespace kretos
