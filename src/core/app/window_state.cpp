/*
 * Builds the window's starting state and gives access to its controls by name or as a list. The
 * constructor fills geometry, texts, ranges and flags, partly by hand and partly from the tables
 * of input fields and report sections, and takes the opening status texts from statusText. Both
 * find and all expand KRETOS_CONTROLS, so a control entered there is reachable by its identifier.
 * The constructor uses find for the input fields, and the dispatch by name in events.cpp rests on
 * the same lookup.
 */
#include "app/window_state.h"

#include "app/results.h"
#include "input/field_table.h"
#include "report/report_blocks.h"
#include "report/report_sections.h"

namespace kretos {
namespace {

// Labels a control that shows computed values and keeps it out of typing and the Tab order; its
// text is left to others.
void resultField(Control& c, const char* caption) {
    c.caption = caption;
    c.readOnly = true;
    c.tabStop = false;
}

// Lists, like every control the user works with, are in the Tab order, so that the keyboard
// alone reaches them.
void list(Control& c, std::vector<std::string> items, const char* caption = "") {
    // The first entry becomes the selection, so callers have to pass at least one item; the Tab
    // order is left as it was.
    c.items = std::move(items);
    c.itemIndex = 0;
    c.text = caption;
}

void upDown(Control& c, int lo, int hi, int pos) {
    c.minimum = lo;
    c.maximum = hi;
    c.setPosition(pos);
}

void box(Control& c, int left, int top, int width, int height, std::string_view caption = {}) {
    c.geometry = {left, top, width, height};
    // Written even when no caption is passed, so a text set before the call is lost.
    c.text = caption;
}

} // namespace

WindowState::WindowState() {
    // Window and pages (design size 977 x 581, client area 977 x 561).
    Form1.text = "KRETOS";
    Form1.geometry = {377, 115, 977, 581};
    Form1.clientWidth = 977;
    Form1.clientHeight = 561;
    PageControl1.geometry = {0, 0, 977, 600};
    PageControl1.itemIndex = PageRurociag;
    TabDaneProj.text = "Dane opracowania";
    TabRurociag.text = "Dane wyjściowe";
    TabTrajektoria.text = "Trajektoria przewiertu";
    TS_AnalizaNaprezen.text = "Analiza naprężeń";
    for (Control* page : {&TabDaneProj, &TabRurociag, &TabTrajektoria, &TS_AnalizaNaprezen}) {
        page->geometry = {0, 0, 969, 571};
        page->clientWidth = 969;
        page->clientHeight = 571;
    }

    box(GB_DaneOpracowania, 70, 4, 620, 529);
    box(GroupBoxRura, 4, 16, 805, 360);
    // Centring changes left alone for this box, so its top of 4 and height of 296 stay and put the
    // slider at 4 + 296 + 1 = 301. The other group boxes are moved in both directions.
    box(GB_Trajektoria, 38, 4, 758, 296);
    box(GB_AnalizaNapr, 0, 16, 929, 402);

    // Page "Dane opracowania": free-text memos and the two hidden report blocks.
    RE_Tytul.lines = {"Horyzontalny przewiert sterowany rurą stalową"};
    RE_Inwestycja.lines = {"INWESTYCJA:"};
    RE_Inwestor.lines = {"INWESTOR:"};
    RE_Projekt.lines = {"PROJEKT:"};
    RE_Projektant.lines = {"PROJEKTANT:"};
    RE_Data.lines = {"DATA:"};
    Dane_wyj.lines = inputBlockLines();
    Wyniki.lines = resultsBlockLines();
    Dane_wyj.visible = false;
    Wyniki.visible = false;

    // Numeric input fields.
    for (const FieldRule& f : inputFields()) {
        // Each name in the field table has to be a control in KRETOS_CONTROLS, because the pointer
        // is used without a test.
        Control* c = find(f.name);
        c->caption = f.caption;
        c->text = f.initialText;
        if (f.hint) c->hint = f.hint;
    }

    // Page "Dane wyjściowe": allowable bending and radii.
    resultField(LE_DopNapZgin, "Dopuszczalne naprężenie zginające rury [MPa]:");
    L_Wynika.text = "Zastosuj minimalny promień gięcia [m] wynikający z:";
    resultField(LE_Praktyki, "praktyki");
    resultField(LE_dopuszczNZ, "dopuszczalngo naprężenia zginającego");
    resultField(LE_DCA, "wytycznych DCA");
    RB_praktyki.checked = true;
    L_Grunt_DCA.text = "Rodzaj gruntu wg DCA:";
    list(CB_Grunt_DCA,
         {"Piaski bardzo zagęszczone", "Piaski średnio zagęszczone", "Piaski o niskiej gęstości",
          "Iły spoiste", "Iły o średniej spoistości", "Iły o niskiej spoistości"});
    B_Obl_DNZ.text = "OBLICZ";
    L_balastowanie.text = "Balastowanie:";
    list(CB_balast, {"nie", "tak"});
    L_cieczbalastujaca.text = "Ciecz balastująca:";
    // Matches CB_balast, whose first entry "nie" is selected at the start: without ballasting
    // there is no liquid to choose.
    L_cieczbalastujaca.enabled = false;
    list(CB_cieczbalast, {"woda", "płuczka"});
    CB_cieczbalast.enabled = false;

    // Page "Trajektoria przewiertu".
    resultField(LE_Traj_L2, "Odległość CB [m] L2=");
    resultField(LE_Traj_L3, "Odległość DC [m] L3=");
    resultField(LE_Traj_L4, "Odległość ED [m] L4=");
    resultField(LE_Traj_Rwe, "Promień odcinka CB [m]:");
    resultField(LE_Traj_Rwy, "Promień odcinka ED [m]:");
    resultField(LE_DopSilaCiagn, "Dopuszczalna siła instalacyjna [kN]:");
    resultField(LE_SilaCiagn, "Siła instalacyjna [kN]:");
    resultField(LE_Traj_Status, "");
    // A default result has the verdict Passed, so the line opens with "Trajektoria prawidłowa!"
    // before anything has run; passed() is still false then, as progress is NotRun.
    LE_Traj_Status.text = statusText(TrajectoryResult{});

    // Positions count 0.1 m: 60 is 6.0 m, within 0.1 to 100 m.
    upDown(UD_Traj_Hwe, 1, 1000, 60);
    upDown(UD_Traj_Hwy, 1, 1000, 60);
    // Positions count 0.5 degree: 30 is 15 degrees, within 5 to 35.
    upDown(UD_Traj_KatWe, 10, 70, 30);
    upDown(UD_Traj_KatWy, 10, 70, 30);
    LabeledEdit1.text = "60";
    LabeledEdit2.text = "60";
    LabeledEdit3.text = "30";
    LabeledEdit4.text = "30";
    for (Control* c : {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3, &LabeledEdit4}) {
        c->visible = false;
        c->tabStop = false;
    }

    GB_Przeszkody.text = "Przeszkody";
    B_WprowadzPrzeszk.text = "Wprowadź";
    B_WprowadzPrzeszk.hint = "Wprowadza przeszkodę  zgodnie z podaną odległością  i zagłębieniem";
    B_UsunPrzeszk.text = "Usuń";
    B_UsunPrzeszk.hint = "Usuwa przeszkody zlokalizowane na aktualnej pozycji suwaka";
    B_NastepnaPrzesz.text = ">";
    B_NastepnaPrzesz.hint =
        "Przełącza pomiędzy  przeszkodami zlokalizowanymi na aktualnej pozycji suwaka";
    L_OdlgOpis.text = "Odcinek L5+L4 - odległość od punktu F [m]:";
    L_ZaglPrzew.text = "Zagłębienie osi przewiertu od poziomu wejścia [m]:";
    L_ZaglPrzesz.text = "Zagłębienie przeszkody od poziomu wejścia [m]:";
    E_ZaglPrzeszkody.text = "0,0";
    for (Control* c : {&E_odlgPokaz, &E_ZaglOsiPrzew, &E_ZaglPrzeszkody}) {
        c->readOnly = true;
        c->tabStop = false;
    }
    TrackBar1.minimum = 0;
    // Belongs to a picture 814 pixels wide, 814 - 84 = 730, and equals the start value of
    // Globals::maxSuwaka. drawProfile replaces it from the real width and keeps the minimum.
    TrackBar1.maximum = 730;
    TrackBar1.position = 0;
    // The picture sits 2 pixels left of the scroll box's edge; the marker stands over the
    // picture's column 42 + p, which is p + 40 in the scroll box (slider at 0 at start).
    Image1.geometry.left = -2;
    Image_Kreska.geometry = {40, 0, 1, 0};

    // Page "Analiza naprężeń".
    GB_NaprInst.text = "Naprężenia instalacyjne";
    GB_NaprEkspl.text = "Naprężenia eksploatacyjne";
    for (Control* c :
         {&LE_NaprRozcB,    &LE_NaprRozcC,    &LE_NaprRozcD,    &LE_NaprRozcE,   &LE_NaprRozcG,
          &LE_NaprZginB,    &LE_NaprZginC,    &LE_NaprZginD,    &LE_NaprZginE,   &LE_NaprZginG,
          &LE_CisnRoznB,    &LE_CisnRoznC,    &LE_CisnRoznD,    &LE_CisnRoznE,   &LE_NaprObwB,
          &LE_NaprObwC,     &LE_NaprObwD,     &LE_NaprObwE,     &LE_NaprObwG,    &LE_NaprLaczRZB,
          &LE_NaprLaczRZC,  &LE_NaprLaczRZD,  &LE_NaprLaczRZE,  &LE_NaprLaczRZG, &LE_NaprLaczRZOB,
          &LE_NaprLaczRZOC, &LE_NaprLaczRZOD, &LE_NaprLaczRZOE, &LE_NaprLaczRZOG})
        resultField(*c, "");
    resultField(LE_Naprez_Status, "");
    // The verdict is NotComputed, so the line asks for the computation. The three leading blanks
    // go with the first setStressVerdict, which writes the bare text.
    LE_Naprez_Status.text = "   " + statusText(StressResult{});
    B_OblNapr.text = "OBLICZ";
    list(CB_pojazdyObc, {"brak", "samochody", "tramwaje", "kolej"});
    CB_pojazdyObc.hint = "Rodzaj pojazdów nad rurą";
    resultField(LE_NaprTermiczne, "Napręż. termiczne [MPa]: ");
    resultField(LE_sumObcRury, "Suma obciążeń [kPa]: ");
    resultField(LE_NaprObwodObc, "Napręż. obwodowe [MPa]: ");
    resultField(LE_NaprScinObc, "Napręż. ścinające [MPa]:");
    resultField(LE_NaprScin, "Napręż. ścinające [MPa]:");
    resultField(LE_DopNapObwod, "Krytyczne naprężenie obwodowe wyboczenia [MPa]:");
    resultField(LE_DopNaprScin, "Dopuszczalne naprężenie ścinające [MPa]:");

    // About panel.
    box(P_Oprogramie, 8, 155, 560, 361);
    // Hidden until showPanelCentred, which also replaces the place given above; the boxes that
    // follow are placed relative to the panel.
    P_Oprogramie.visible = false;
    box(L_Oprogramie, 0, 0, 559, 31, "O programie");
    box(L_ZamknijOprog, 524, 0, 33, 22, "x");
    L_ZamknijOprog.hint = "Zamknij";
    box(Label5, 46, 47, 0, 0,
        "Program wspomagający projektowanie Horyzontalnych Przewiertów Sterowanych");
    box(Label1, 229, 64, 0, 0, "rurami stalowymi");
    box(Label10, 232, 86, 0, 0, "KRETOS 2.0");
    box(Image2, 40, 148, 170, 120);
    box(Button1, 314, 318, 129, 25, "Przejdź do programu");

    // Report configuration panel: its place is set when it is shown. The choices live only
    // here, never in a project file. Its sections' group box holds one check box a row, the
    // report's own sections and each analysis' own (report/report_sections.h); the box, the
    // buttons below it and the panel grow with the rows.
    const std::vector<ReportSectionKind>& sections = reportSections();
    // A height in pixels, added alike to the panel, the section box and the buttons' top. With 20
    // extra, the panel is 349 high and the buttons stand at 306, leaving 349 - 306 - 25 = 18 below
    // them, as 329 - 286 - 25 does without.
    const int extraRows = sectionRowsExtra(static_cast<int>(sections.size()));
    box(P_SkladRaport, 0, 0, 272, 329 + extraRows);
    P_SkladRaport.visible = false;
    box(L_OknoCaptSkladRap, 0, 0, 268, 31, "Konfiguracja raportu");
    box(L_Krzyzyk, 236, 0, 33, 22, "x");
    L_Krzyzyk.hint = "Zamknij";
    L_Krzyzyk.background = ColorRole::ActiveBorder;
    box(GB_WybierzRysunek, 34, 38, 200, 105, "Wybierz rysunek");
    box(RB_TerenPlaski, 28, 10, 82, 20, "Teren płaski");
    box(RB_Nasyp, 28, 34, 53, 20, "Nasyp");
    box(RB_CiekWodny, 28, 58, 117, 20, "Przeszkoda wodna");
    RB_TerenPlaski.checked = true;
    box(GB_SkladoweRaportu, 34, 158, 200, 105 + extraRows, "Wybierz składowe raportu");
    for (size_t row = 0; row < sections.size(); ++row) {
        const ReportSectionKind& s = sections[row];
        // The table names the check box as a pointer to member, so one shared table serves each
        // WindowState and picks the control of the one being built.
        Control& check = this->*s.checkBox;
        box(check, 28, sectionRowTop(static_cast<int>(row)), s.width, 20, s.caption);
        check.checked = s.checkedAtStart;
        // Optional, and run last so that it can change what the lines above have set.
        if (s.prepareBox) s.prepareBox(check);
    }
    box(B_ZatwierdzSkladRap, 23, 286 + extraRows, 97, 25, "Wyjdź");
    box(B_GenerRaport, 150, 286 + extraRows, 97, 25, "Generuj Raport");
}

// Lists the controls in the order of KRETOS_CONTROLS; the macro drops the kind and keeps the
// address. The pointers lead into this object and are good only as long as it lives.
std::vector<Control*> WindowState::all() {
    return {
#define KRETOS_LIST_CONTROL(controlName, controlKind) &controlName,
        KRETOS_CONTROLS(KRETOS_LIST_CONTROL)
#undef KRETOS_LIST_CONTROL
    };
}

std::vector<const Control*> WindowState::all() const {
    auto list = const_cast<WindowState*>(this)->all();
    return {list.begin(), list.end()};
}

// Compares the name with each identifier in turn, exactly and with case, and gives null when none
// matches. The names are the identifiers themselves, so renaming a control also changes the name
// that the field table and the events must use.
Control* WindowState::find(std::string_view name) {
#define KRETOS_FIND_CONTROL(controlName, controlKind)                                              \
    if (name == #controlName) return &controlName;
    KRETOS_CONTROLS(KRETOS_FIND_CONTROL)
#undef KRETOS_FIND_CONTROL
    return nullptr;
}

const Control* WindowState::find(std::string_view name) const {
    return const_cast<WindowState*>(this)->find(name);
}

} // namespace kretos
