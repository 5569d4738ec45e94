#include "report/report_objects.h"

#include "app/app.h"
#include "app/window_state.h"
#include "report/report_sections.h"

namespace kretos {
namespace {

// Lines of a memo as one text, joined by line breaks.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i) out += '\n';
        out += lines[i];
    }
    return out;
}

// Builds the objects in order; names are unique by the object's place in the full list, so a
// name means the same object whichever sections are chosen.
class Objects {
public:
    std::vector<ReportObject> list;

    ReportObject& text(int number, double left, double top, double width, double height,
                       ReportObject::Style style, std::string content) {
        ReportObject& o = add(number, ReportObject::Text, "KretosText", left, top, width, height);
        o.style = style;
        switch (style) {
        case ReportObject::Style::Title:
            o.fontPoints = 14;
            o.lineSpacing = 3;
            o.autoWidth = true;
            o.centredInBand = true;
            o.hAlign = ReportObject::HAlign::Center;
            break;
        case ReportObject::Style::Body:
            o.fontPoints = 10;
            o.autoWidth = false;
            o.centredInBand = true;
            o.hAlign = ReportObject::HAlign::Left;
            break;
        case ReportObject::Style::EngineDefault:
            break; // what a new text object of the engine has
        }
        o.text = std::move(content);
        return o;
    }

    ReportObject& picture(int number, double left, double top, double width, double height,
                          bool centred, std::string file) {
        ReportObject& o =
            add(number, ReportObject::Picture, "KretosPicture", left, top, width, height);
        o.centred = centred;
        o.stretched = true;
        o.highQuality = true;
        o.pictureFile = std::move(file);
        return o;
    }

private:
    ReportObject& add(int number, ReportObject::Kind kind, const char* prefix, double left,
                      double top, double width, double height) {
        ReportObject& o = list.emplace_back();
        o.kind = kind;
        o.name = prefix + std::to_string(number);
        o.left = left;
        o.top = top;
        o.width = width;
        o.height = height;
        return o;
    }
};

// The site picture chosen on the panel, tested in the panel's order; empty when none is.
std::string sitePicture(const WindowState& w) {
    if (w.RB_TerenPlaski.checked) return "Raport/plaski.jpg";
    if (w.RB_Nasyp.checked) return "Raport/nasyp.jpg";
    if (w.RB_CiekWodny.checked) return "Raport/ciek.jpg";
    return {};
}

} // namespace

std::vector<ReportObject> reportObjects(const WindowState& w) {
    using Style = ReportObject::Style;
    Objects o;
    double y = 0; // running top of the next object in the band, px

    if (w.CB_DaneOprac.checked) {
        // The study's descriptive texts, as the user typed them (no bracketed names evaluated).
        y = 60;
        o.text(1, 10, y, 630, 65, Style::Title, joined(w.RE_Tytul.lines));
        y += 120;
        const Control* memos[] = {&w.RE_Inwestycja, &w.RE_Inwestor, &w.RE_Projekt,
                                  &w.RE_Projektant};
        for (int i = 0; i < 4; ++i) {
            o.text(2 + i, 10, y, 630, 73, Style::Body, joined(memos[i]->lines));
            y += 93;
        }
        o.text(6, 10, y, 630, 430, Style::Body, joined(w.RE_Data.lines));
        y += 430;
    }

    if (w.CB_SilaInst.checked) {
        y += 25;
        o.text(7, 10, y, 630, 65, Style::Title, "Dane wyjściowe projektu");
        y += 65 - 40;
        // With no picture chosen there is no picture object; its place stays empty so the
        // blocks below stand where they always do.
        if (std::string file = sitePicture(w); !file.empty())
            o.picture(8, 0, y, 630, 305, true, std::move(file));
        y += 305 - 10;
        ReportObject& input = o.text(9, 0, y, 633.7, 680, Style::Body, joined(w.Dane_wyj.lines));
        input.lineSpacing = 2;
        input.exprDelimiters = "[,]";
        y += 680;
        o.text(10, 10, y, 630, 65, Style::Title, "Wyniki obliczeń");
        y += 65 - 20;
        ReportObject& results =
            o.text(11, 0, y, 633.7, 900, Style::EngineDefault, joined(w.Wyniki.lines));
        results.lineSpacing = 2;
        results.exprDelimiters = "[,]";
        y += 900;
    }

    if (w.CB_SilaInst_MO.checked) {
        // The first page is drawn 100 px lower and the third 9 px higher; y runs on from the
        // unshifted places.
        o.picture(12, 0, y + 100, 468, 801, false, "Raport/metodyka1.jpg");
        y += 801 + 30;
        o.picture(13, 0, y, 438, 855, false, "Raport/metodyka2.jpg");
        y += 855 + 126;
        o.picture(14, 0, y - 9, 518, 962, false, "Raport/metodyka3.jpg");
        y += 962 + 18;
        o.picture(15, 0, y, 606, 885, false, "Raport/metodyka4.jpg");
        y += 885 + 110;
        o.picture(16, 0, y, 573, 726, false, "Raport/metodyka5.jpg");
    }
    return std::move(o.list);
}

std::vector<ReportObject> reportObjects(const App& app) {
    std::vector<ReportObject> objects = reportObjects(app.w);
    // Then every further section ticked on the panel, in its order: the profile, then the
    // analyses' own.
    for (const ReportSectionKind& s : reportSections())
        if (s.add && (app.w.*s.checkBox).checked) s.add(app, objects);
    return objects;
}

bool reportPreconditionMet(App& app) {
    if (app.w.LE_DopNapZgin.text.empty() || app.w.LE_NaprRozcB.text.empty()) {
        app.dialogs->message("Najpierw wykonaj wszystkie obliczenia!");
        return false;
    }
    return true;
}

} // namespace kretos
