/*
 * Describes a whole window once, as a list of name and kind pairs, and expands that list into one
 * plain data member per control. Code can then reach a control directly as a member, walk the
 * controls in window order, or look one up by its text name, and all three work on the same
 * objects. The list order sets the declaration order of the members. The page headings inside the
 * list are block comments because its lines are spliced by backslashes before comments are
 * removed, so a double-slash comment there would swallow every entry after it. The page indexes
 * follow the order of the TabSheet entries, 0 to 3, so moving a page in the list means changing
 * its index too.
 */
#pragma once
// The main window Form1 as plain data: every control the handlers touch, by its name.
#include <string_view>
#include <vector>

#include "app/control.h"

namespace kretos {

// Every named control, in the window's order (page by page, as a user meets them).
// X(name, kind)
#define KRETOS_CONTROLS(X)                                                                         \
    X(Form1, Form)                                                                                 \
    X(PageControl1, PageControl)                                                                   \
    /* page 0 "Dane opracowania" */                                                                \
    X(TabDaneProj, TabSheet)                                                                       \
    X(GB_DaneOpracowania, GroupBox)                                                                \
    X(RE_Tytul, Memo)                                                                              \
    X(RE_Inwestycja, Memo)                                                                         \
    X(RE_Inwestor, Memo)                                                                           \
    X(RE_Projekt, Memo)                                                                            \
    X(RE_Projektant, Memo)                                                                         \
    X(RE_Data, Memo)                                                                               \
    X(Dane_wyj, Memo)                                                                              \
    X(Wyniki, Memo)                                                                                \
    /* page 1 "Dane wyjściowe" */                                                                 \
    X(TabRurociag, TabSheet)                                                                       \
    X(GroupBoxRura, GroupBox)                                                                      \
    X(LE_Dz, LabeledEdit)                                                                          \
    X(LE_GrS, LabeledEdit)                                                                         \
    X(LE_grubPowOchr, LabeledEdit)                                                                 \
    X(LE_SMYS, LabeledEdit)                                                                        \
    X(LE_modulE, LabeledEdit)                                                                      \
    X(LE_WspPoissona, LabeledEdit)                                                                 \
    X(LE_OporPluczki, LabeledEdit)                                                                 \
    X(LE_WspTarcia, LabeledEdit)                                                                   \
    X(LE_CobjStali, LabeledEdit)                                                                   \
    X(LE_CiezarObjWody, LabeledEdit)                                                               \
    X(LE_Ciezar_ObjPluczki, LabeledEdit)                                                           \
    X(LE_CisnHK, LabeledEdit)                                                                      \
    X(LE_WspObciazenia, LabeledEdit)                                                               \
    X(LE_WspBezpiecz, LabeledEdit)                                                                 \
    X(LE_DopNapZgin, LabeledEdit)                                                                  \
    X(L_Wynika, Label)                                                                             \
    X(LE_Praktyki, LabeledEdit)                                                                    \
    X(LE_dopuszczNZ, LabeledEdit)                                                                  \
    X(LE_DCA, LabeledEdit)                                                                         \
    X(RB_praktyki, RadioButton)                                                                    \
    X(RB_Nzd, RadioButton)                                                                         \
    X(RB_DCA, RadioButton)                                                                         \
    X(L_Grunt_DCA, Label)                                                                          \
    X(CB_Grunt_DCA, ComboBox)                                                                      \
    X(B_Obl_DNZ, Button)                                                                           \
    X(L_balastowanie, Label)                                                                       \
    X(CB_balast, ComboBox)                                                                         \
    X(L_cieczbalastujaca, Label)                                                                   \
    X(CB_cieczbalast, ComboBox)                                                                    \
    /* page 2 "Trajektoria przewiertu" */                                                          \
    X(TabTrajektoria, TabSheet)                                                                    \
    X(GB_Trajektoria, GroupBox)                                                                    \
    X(LE_Traj_L, LabeledEdit)                                                                      \
    X(LE_prostyL5, LabeledEdit)                                                                    \
    X(LE_prostyL1, LabeledEdit)                                                                    \
    X(LE_Traj_MinR, LabeledEdit)                                                                   \
    X(LE_Traj_Hwe, LabeledEdit)                                                                    \
    X(UD_Traj_Hwe, UpDown)                                                                         \
    X(LabeledEdit1, LabeledEdit)                                                                   \
    X(LE_Traj_Hwy, LabeledEdit)                                                                    \
    X(UD_Traj_Hwy, UpDown)                                                                         \
    X(LabeledEdit2, LabeledEdit)                                                                   \
    X(CB_PolaczH, CheckBox)                                                                        \
    X(LE_Traj_alfa, LabeledEdit)                                                                   \
    X(UD_Traj_KatWe, UpDown)                                                                       \
    X(LabeledEdit3, LabeledEdit)                                                                   \
    X(LE_Traj_beta, LabeledEdit)                                                                   \
    X(UD_Traj_KatWy, UpDown)                                                                       \
    X(LabeledEdit4, LabeledEdit)                                                                   \
    X(CB_PolaczK, CheckBox)                                                                        \
    X(LE_Traj_L2, LabeledEdit)                                                                     \
    X(LE_Traj_L3, LabeledEdit)                                                                     \
    X(LE_Traj_L4, LabeledEdit)                                                                     \
    X(LE_Traj_Rwe, LabeledEdit)                                                                    \
    X(LE_Traj_Rwy, LabeledEdit)                                                                    \
    X(LE_DopSilaCiagn, LabeledEdit)                                                                \
    X(LE_SilaCiagn, LabeledEdit)                                                                   \
    X(LE_Traj_Status, LabeledEdit)                                                                 \
    X(GB_Przeszkody, GroupBox)                                                                     \
    X(LE_WprowOdlegPrzesz, LabeledEdit)                                                            \
    X(LE_ZaglPrzesz, LabeledEdit)                                                                  \
    X(B_WprowadzPrzeszk, Button)                                                                   \
    X(B_UsunPrzeszk, Button)                                                                       \
    X(B_NastepnaPrzesz, Button)                                                                    \
    X(L_OdlgOpis, Label)                                                                           \
    X(E_odlgPokaz, Edit)                                                                           \
    X(L_ZaglPrzew, Label)                                                                          \
    X(E_ZaglOsiPrzew, Edit)                                                                        \
    X(L_ZaglPrzesz, Label)                                                                         \
    X(E_ZaglPrzeszkody, Edit)                                                                      \
    X(TrackBar1, TrackBar)                                                                         \
    X(ScrollBox1, ScrollBox)                                                                       \
    X(Image1, Image)                                                                               \
    X(Image_Kreska, Image)                                                                         \
    /* page 3 "Analiza naprężeń" */                                                             \
    X(TS_AnalizaNaprezen, TabSheet)                                                                \
    X(GB_AnalizaNapr, GroupBox)                                                                    \
    X(GB_NaprInst, GroupBox)                                                                       \
    X(LE_NaprRozcB, LabeledEdit)                                                                   \
    X(LE_NaprRozcC, LabeledEdit)                                                                   \
    X(LE_NaprRozcD, LabeledEdit)                                                                   \
    X(LE_NaprRozcE, LabeledEdit)                                                                   \
    X(LE_NaprRozcG, LabeledEdit)                                                                   \
    X(LE_NaprZginB, LabeledEdit)                                                                   \
    X(LE_NaprZginC, LabeledEdit)                                                                   \
    X(LE_NaprZginD, LabeledEdit)                                                                   \
    X(LE_NaprZginE, LabeledEdit)                                                                   \
    X(LE_NaprZginG, LabeledEdit)                                                                   \
    X(LE_CisnRoznB, LabeledEdit)                                                                   \
    X(LE_CisnRoznC, LabeledEdit)                                                                   \
    X(LE_CisnRoznD, LabeledEdit)                                                                   \
    X(LE_CisnRoznE, LabeledEdit)                                                                   \
    X(LE_NaprObwB, LabeledEdit)                                                                    \
    X(LE_NaprObwC, LabeledEdit)                                                                    \
    X(LE_NaprObwD, LabeledEdit)                                                                    \
    X(LE_NaprObwE, LabeledEdit)                                                                    \
    X(LE_NaprObwG, LabeledEdit)                                                                    \
    X(LE_NaprLaczRZB, LabeledEdit)                                                                 \
    X(LE_NaprLaczRZC, LabeledEdit)                                                                 \
    X(LE_NaprLaczRZD, LabeledEdit)                                                                 \
    X(LE_NaprLaczRZE, LabeledEdit)                                                                 \
    X(LE_NaprLaczRZG, LabeledEdit)                                                                 \
    X(LE_NaprLaczRZOB, LabeledEdit)                                                                \
    X(LE_NaprLaczRZOC, LabeledEdit)                                                                \
    X(LE_NaprLaczRZOD, LabeledEdit)                                                                \
    X(LE_NaprLaczRZOE, LabeledEdit)                                                                \
    X(LE_NaprLaczRZOG, LabeledEdit)                                                                \
    X(LE_Naprez_Status, LabeledEdit)                                                               \
    X(B_OblNapr, Button)                                                                           \
    X(GB_NaprEkspl, GroupBox)                                                                      \
    X(LE_TempMont, LabeledEdit)                                                                    \
    X(LE_TempEkspl, LabeledEdit)                                                                   \
    X(LE_WysokGrunt, LabeledEdit)                                                                  \
    X(LE_SlupWody, LabeledEdit)                                                                    \
    X(LE_wodaGrunt, LabeledEdit)                                                                   \
    X(LE_podcisn, LabeledEdit)                                                                     \
    X(LE_gestGrunt, LabeledEdit)                                                                   \
    X(LE_CisnWewnR, LabeledEdit)                                                                   \
    X(CB_pojazdyObc, ComboBox)                                                                     \
    X(LE_NaprTermiczne, LabeledEdit)                                                               \
    X(LE_sumObcRury, LabeledEdit)                                                                  \
    X(LE_NaprObwodObc, LabeledEdit)                                                                \
    X(LE_NaprScinObc, LabeledEdit)                                                                 \
    X(LE_NaprScin, LabeledEdit)                                                                    \
    X(LE_DopNapObwod, LabeledEdit)                                                                 \
    X(LE_DopNaprScin, LabeledEdit)                                                                 \
    /* about panel, shown over the pages */                                                        \
    X(P_Oprogramie, Panel)                                                                         \
    X(L_Oprogramie, Label)                                                                         \
    X(L_ZamknijOprog, Label)                                                                       \
    X(Label5, Label)                                                                               \
    X(Label1, Label)                                                                               \
    X(Label10, Label)                                                                              \
    X(Image2, Image)                                                                               \
    X(Button1, Button)                                                                             \
    /* report configuration panel, shown over the pages */                                         \
    X(P_SkladRaport, Panel)                                                                        \
    X(L_OknoCaptSkladRap, Label)                                                                   \
    X(L_Krzyzyk, Label)                                                                            \
    X(GB_WybierzRysunek, GroupBox)                                                                 \
    X(RB_TerenPlaski, RadioButton)                                                                 \
    X(RB_Nasyp, RadioButton)                                                                       \
    X(RB_CiekWodny, RadioButton)                                                                   \
    X(GB_SkladoweRaportu, GroupBox)                                                                \
    X(CB_DaneOprac, CheckBox)                                                                      \
    X(CB_SilaInst, CheckBox)                                                                       \
    X(CB_SilaInst_MO, CheckBox)                                                                    \
    X(CB_ProfilSily, CheckBox)                                                                     \
    X(CB_AnalizaWrazliwosci, CheckBox)                                                             \
    X(CB_PorownanieWariantow, CheckBox)                                                            \
    X(CB_PlanPilota, CheckBox)                                                                     \
    X(CB_KontrolaPilota, CheckBox)                                                                 \
    X(B_ZatwierdzSkladRap, Button)                                                                 \
    X(B_GenerRaport, Button)

// Page indexes of PageControl1.
enum PageIndex { PageDaneProj = 0, PageRurociag = 1, PageTrajektoria = 2, PageAnaliza = 3 };

// Holds its controls by value, so they live and die with the window object, and a pointer to one
// is valid only as long as that object. A copy of the struct has controls of its own: pointers
// taken from the first object still refer to the first. To add a control, add one X line to the
// list and the member appears here. Its name must be unused in the struct, since a duplicate would
// declare the same member twice and fail to compile, and its kind must be an enumerator of
// ControlKind.
struct WindowState {
    // Every control with the initial texts, captions, hints, items and states of the design.
    WindowState();

// Turns one list entry into one member. The # operator makes the name text from the same token
// that names the member, so the two cannot drift apart when a control is renamed. For example,
// X(LE_Dz, LabeledEdit) becomes Control LE_Dz{"LE_Dz", ControlKind::LabeledEdit};. As a default
// member initializer this takes effect before the constructor's body runs, so the body finds each
// control with its name and kind already given.
#define KRETOS_DECLARE_CONTROL(controlName, controlKind)                                           \
    Control controlName{#controlName, ControlKind::controlKind};
    // Passes the helper macro to the list as X, which declares the members in list order, from
    // Form1 to B_GenerRaport. Members are constructed in declaration order and destroyed in
    // reverse, so reordering the list also changes that order and the struct's layout. No
    // semicolon follows because the helper's expansion ends with its own. The helper is undefined
    // straight afterwards, while the list macro stays defined for any includer that wants to
    // expand it with another X, for example to build a table of the same controls in the same
    // order.
    KRETOS_CONTROLS(KRETOS_DECLARE_CONTROL)
#undef KRETOS_DECLARE_CONTROL

    // Every control in window order.
    std::vector<Control*> all();
    // Chosen when the window is const, so that a reader can walk the controls without being able
    // to change them. The vector is returned by value and is the caller's own: adding, removing or
    // sorting its pointers leaves the window as it was. The pointers do not own the controls and
    // must not be deleted, nor kept after this window object is gone.
    std::vector<const Control*> all() const;
    // The control of that name, or nullptr.
    Control* find(std::string_view name);
    // Read-only lookup for a const window. A misspelt member name stops the build, but a misspelt
    // text name shows up only at run time as nullptr, so test the result before using it. Where
    // the control is known when the code is written, the member itself is the safer route; lookup
    // suits names that arrive as data. The result points into this window and shares its lifetime.
    const Control* find(std::string_view name) const;
};

} // namespace kretos
