#pragma once
// The objects the program places into the report's master-data band, as data: what they are,
// where they stand (96-dpi pixels inside the band) and how they are set. The report engine
// lays them out on pages; the core only decides them from the window state.
#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace kretos {
struct App;
struct WindowState;

struct ReportObject {
    enum Kind { Text, Picture, Drawing };
    enum class Style {
        Title,         // Arial 14 pt, window-text colour, line spacing 3 px, automatic width,
                       // centred in the band, text centred
        Body,          // Arial 10 pt, window-text colour, fixed width, centred in the band,
                       // text left
        EngineDefault, // font and alignment as the engine gives a new text object
    };
    enum class HAlign { Left, Center };

    Kind kind = Text;
    std::string name;                                // unique in the report
    double left = 0, top = 0, width = 0, height = 0; // px at 96 dpi inside the band
    // The object begins a new page, unless nothing stands on the current page yet.
    bool startsPage = false;

    // Text objects.
    Style style = Style::Body;
    std::string fontFamily = "Arial";
    double fontPoints = 10;
    double lineSpacing = 0; // px added between lines
    bool autoWidth = false; // the object's width follows its text
    bool centredInBand = false;
    HAlign hAlign = HAlign::Left;
    std::string exprDelimiters; // "[,]" when bracketed names are variables; empty for none
    std::string text;           // lines joined by '\n'

    // Picture objects.
    std::string pictureFile; // relative to the program's folder, '/'-separated ("Raport/nasyp.jpg")
    bool centred = false;
    bool stretched = true;
    bool highQuality = true;

    // Drawing objects: a display list painted as vectors, scaled from its own pixels to the
    // object's width and height (the same proportions). Like a picture, it is never split.
    Canvas drawing;
};

// The objects for the panel's current choices, in order, with the running y of the band.
std::vector<ReportObject> reportObjects(const WindowState& w);
// Every object of the report: those above, then each further section ticked on the panel
// (report/report_sections.h): "Profil przewiertu i siły" with the profile and the pull-back
// force drawn from the computed values, then the analyses' sections.
std::vector<ReportObject> reportObjects(const App& app);

// The precondition of a report: the allowable bending stress and the installation stresses
// are present. When they are not, shows "Najpierw wykonaj wszystkie obliczenia!" through the
// dialogs and returns false.
bool reportPreconditionMet(App& app);

// The configuration panel P_SkladRaport.
void R_SkladRapClick(App& app);          // centres it on TabDaneProj and shows it in front
void L_KrzyzykClick(App& app);           // hides it
void B_ZatwierdzSkladRapClick(App& app); // "Wyjdź": hides it
void L_KrzyzykMouseEnter(App& app);      // the "x" turns black
void L_KrzyzykMouseLeave(App& app);      // and back to the active-border colour

} // namespace kretos
