/*
 * Checks how the choices on the report panel become a placed list of text and picture objects, and
 * how the panel itself behaves. The layout tests set check boxes on a bare WindowState and hand it
 * to reportObjects, so no computation has to run first. The panel tests need an App, because they
 * go through the click and mouse handlers and read back the state those leave in app.w. Both
 * halves rest on the defaults: the three original sections start checked and RB_TerenPlaski starts
 * chosen, so a test sets just the choices it wants to differ.
 */
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <set>

#include "app/app.h"
#include "app/events.h"
#include "case_names.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "report/report_objects.h"
#include "test_support.h"

namespace kretos {
namespace {

using Kind = ReportObject::Kind;
using Style = ReportObject::Style;

// Keeps the order of the objects, so comparing the result with a list checks their number and
// sequence together with their positions.
std::vector<double> tops(const std::vector<ReportObject>& objects) {
    std::vector<double> out;
    for (const ReportObject& o : objects)
        out.push_back(o.top);
    return out;
}

// Every combination of the three sections and where their objects stand.
struct SectionCase {
    // The flags map to CB_DaneOprac, CB_SilaInst and CB_SilaInst_MO in that order.
    bool dane, sila, metodyka;
    std::vector<double> tops;
};

// A section placed first shifts those after it by a fixed amount. The dane section ends at 552 +
// 430 = 982, so the first sila object moves from 25 to 1007. The sila section ends at 1070 + 900 =
// 1970, so the first metodyka picture moves from 100 to 2070, and with both sections before it to
// 100 + 982 + 1970 = 3052. A changed height in the last object of either section therefore changes
// several rows here.
const SectionCase kSections[] = {
    {false, false, false, {}},
    {true, false, false, {60, 180, 273, 366, 459, 552}},
    {false, true, false, {25, 50, 345, 1025, 1070}},
    {false, false, true, {100, 831, 1803, 2792, 3787}},
    {true, true, false, {60, 180, 273, 366, 459, 552, 1007, 1032, 1327, 2007, 2052}},
    {true, false, true, {60, 180, 273, 366, 459, 552, 1082, 1813, 2785, 3774, 4769}},
    {false, true, true, {25, 50, 345, 1025, 1070, 2070, 2801, 3773, 4762, 5757}},
    {true,
     true,
     true,
     {60, 180, 273, 366, 459, 552, 1007, 1032, 1327, 2007, 2052, 3052, 3783, 4755, 5744, 6739}},
};

class ReportSections : public ::testing::TestWithParam<SectionCase> {};

// The expected tops are written out, not computed, so a change in the running position shows up
// even when the section's own spacing is intact.
TEST_P(ReportSections, ObjectsStandWhereTheRunningPositionPutsThem) {
    const SectionCase& c = GetParam();
    WindowState w;
    w.CB_DaneOprac.checked = c.dane;
    w.CB_SilaInst.checked = c.sila;
    w.CB_SilaInst_MO.checked = c.metodyka;
    const auto objects = reportObjects(w);
    EXPECT_EQ(tops(objects), c.tops);
    // insert reports false for a name already in the set, which makes a repeated object name fail
    // and prints that name.
    std::set<std::string> names;
    for (const ReportObject& o : objects)
        EXPECT_TRUE(names.insert(o.name).second) << o.name;
}

INSTANTIATE_TEST_SUITE_P(AllCombinations, ReportSections, ::testing::ValuesIn(kSections),
                         kretos::testing::namedBy([](const SectionCase& c) {
                             // With no section chosen the label would be empty, so that row gets
                             // the word none instead.
                             return std::string(c.dane ? "dane " : "") + (c.sila ? "sila " : "") +
                                    (c.metodyka ? "metodyka" : "") +
                                    (c.dane || c.sila || c.metodyka ? "" : "none");
                         }));

// The full report, object by object.
struct ObjectRow {
    // The comparisons below are exact, without a tolerance, also for the fractional width 633.7.
    Kind kind;
    double left, top, width, height;
    Style style;
    const char* content; // text or picture file
};

// No check box is touched, so this relies on the three sections being checked by default. That
// gives 6 + 5 + 5 = 16 objects.
TEST(ReportObjects, FullReportObjectByObject) {
    WindowState w;
    w.RE_Tytul.lines = {"Przewiert pod rzeką", "etap II"};
    // The empty middle line must survive: the lines are joined with line breaks, so it appears as
    // two breaks in a row in the expected text.
    w.RE_Data.lines = {"DATA:", "", "grudzień 2026"};
    const auto objects = reportObjects(w);
    // The size is tested before indexing because these copies are made ahead of the ASSERT on the
    // number of objects; a short list then fails there instead of being read past its end. The two
    // strings must also outlive rows, which keeps bare pointers into them.
    const std::string input = objects.size() > 8 ? objects[8].text : "";
    const std::string results = objects.size() > 10 ? objects[10].text : "";
    // The rows for the two long blocks take their text from the objects themselves, so the loop
    // checks just their place and style. Their content is checked after the loop.
    const ObjectRow rows[] = {
        {Kind::Text, 10, 60, 630, 65, Style::Title, "Przewiert pod rzeką\netap II"},
        {Kind::Text, 10, 180, 630, 73, Style::Body, "INWESTYCJA:"},
        {Kind::Text, 10, 273, 630, 73, Style::Body, "INWESTOR:"},
        {Kind::Text, 10, 366, 630, 73, Style::Body, "PROJEKT:"},
        {Kind::Text, 10, 459, 630, 73, Style::Body, "PROJEKTANT:"},
        {Kind::Text, 10, 552, 630, 430, Style::Body, "DATA:\n\ngrudzień 2026"},
        {Kind::Text, 10, 1007, 630, 65, Style::Title, "Dane wyjściowe projektu"},
        {Kind::Picture, 0, 1032, 630, 305, Style::Body, "Raport/plaski.jpg"},
        {Kind::Text, 0, 1327, 633.7, 680, Style::Body, input.c_str()},
        {Kind::Text, 10, 2007, 630, 65, Style::Title, "Wyniki obliczeń"},
        {Kind::Text, 0, 2052, 633.7, 900, Style::EngineDefault, results.c_str()},
        {Kind::Picture, 0, 3052, 468, 801, Style::Body, "Raport/metodyka1.jpg"},
        {Kind::Picture, 0, 3783, 438, 855, Style::Body, "Raport/metodyka2.jpg"},
        {Kind::Picture, 0, 4755, 518, 962, Style::Body, "Raport/metodyka3.jpg"},
        {Kind::Picture, 0, 5744, 606, 885, Style::Body, "Raport/metodyka4.jpg"},
        {Kind::Picture, 0, 6739, 573, 726, Style::Body, "Raport/metodyka5.jpg"},
    };
    // Must stop the test on a mismatch, since the loop uses one index for both lists.
    ASSERT_EQ(objects.size(), std::size(rows));
    for (size_t i = 0; i < objects.size(); ++i) {
        const ReportObject& o = objects[i];
        const ObjectRow& r = rows[i];
        // Names the object in a failure message, counting from 1, while the index tests below
        // count from 0.
        SCOPED_TRACE("object " + std::to_string(i + 1));
        EXPECT_EQ(o.kind, r.kind);
        EXPECT_EQ(o.left, r.left);
        EXPECT_EQ(o.top, r.top);
        EXPECT_EQ(o.width, r.width);
        EXPECT_EQ(o.height, r.height);
        // Pictures have no row for text or font, so the loop moves on after their own checks. The
        // style in a picture's row is a filler that is not compared.
        if (o.kind == Kind::Picture) {
            EXPECT_EQ(o.pictureFile, r.content);
            EXPECT_EQ(o.centred, i == 7); // only the site picture is centred
            EXPECT_TRUE(o.stretched);
            EXPECT_TRUE(o.highQuality);
            continue;
        }
        EXPECT_EQ(o.text, r.content);
        EXPECT_EQ(o.style, r.style);
        // Indexes 8 and 10 are the two blocks with placeholders such as [D]. Only they carry the
        // delimiters; a bracket typed by the user in the title must not be taken for a variable.
        const bool block = i == 8 || i == 10;
        EXPECT_EQ(o.exprDelimiters, block ? "[,]" : ""); // the user's own texts print as typed
        // The style was compared with the row just above, so the branch taken here follows the
        // expected style unless that check has already failed.
        switch (o.style) {
        case Style::Title:
            EXPECT_EQ(o.fontFamily, "Arial");
            EXPECT_EQ(o.fontPoints, 14);
            EXPECT_EQ(o.lineSpacing, 3);
            EXPECT_TRUE(o.autoWidth);
            EXPECT_TRUE(o.centredInBand);
            EXPECT_EQ(o.hAlign, ReportObject::HAlign::Center);
            break;
        case Style::Body:
            EXPECT_EQ(o.fontFamily, "Arial");
            EXPECT_EQ(o.fontPoints, 10);
            EXPECT_EQ(o.lineSpacing, block ? 2 : 0);
            EXPECT_FALSE(o.autoWidth);
            EXPECT_TRUE(o.centredInBand);
            EXPECT_EQ(o.hAlign, ReportObject::HAlign::Left);
            break;
        // Nothing is expected of the font here; only the line spacing is fixed.
        case Style::EngineDefault:
            EXPECT_EQ(o.lineSpacing, 2);
            break;
        }
    }
    // The two blocks whole: 41 and 54 lines with their placeholders.
    EXPECT_EQ(std::count(input.begin(), input.end(), '\n'), 40);
    EXPECT_TRUE(input.starts_with(
        "DANE WYJŚCIOWE - Przewiertowa rura stalowa\nŚrednica zewnętrzna |mm|: [D]\n"));
    // The last line has no break after it, so 54 lines hold 53 breaks.
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 53);
    // Pins the tab between the label and its placeholder, which a cleanup of whitespace would
    // lose.
    EXPECT_NE(results.find("|kPa|:  B -\t[CrB]; C - [CrC]"), std::string::npos);
    EXPECT_TRUE(results.ends_with("dopuszczalnego: [mnse]"));
}

// With the other two sections off, the list is the sila section alone: title, picture, title of no
// picture's own, so the picture stands at index 1.
TEST(ReportObjects, SitePictureFollowsThePanelChoice) {
    struct Case {
        bool plaski, nasyp, ciek;
        const char* file; // nullptr: no picture object
    } cases[] = {
        {true, false, false, "Raport/plaski.jpg"}, {false, true, false, "Raport/nasyp.jpg"},
        {false, false, true, "Raport/ciek.jpg"},   {true, false, true, "Raport/plaski.jpg"},
        {false, true, true, "Raport/nasyp.jpg"},   {false, false, false, nullptr},
    };
    // Two choices set at once show the precedence: RB_TerenPlaski before RB_CiekWodny, and
    // RB_Nasyp before RB_CiekWodny. The controls hold plain flags here, so such states can be set
    // directly.
    for (const Case& c : cases) {
        WindowState w;
        w.CB_DaneOprac.checked = false;
        w.CB_SilaInst_MO.checked = false;
        w.RB_TerenPlaski.checked = c.plaski;
        w.RB_Nasyp.checked = c.nasyp;
        w.RB_CiekWodny.checked = c.ciek;
        const auto objects = reportObjects(w);
        if (c.file) {
            // Indexing the picture below is valid only once the size is known, hence an ASSERT.
            ASSERT_EQ(objects.size(), 5u);
            EXPECT_EQ(objects[1].kind, Kind::Picture);
            EXPECT_EQ(objects[1].pictureFile, c.file);
        } else {
            // No picture: its place stays empty and the blocks stand where they always do.
            EXPECT_EQ(tops(objects), (std::vector<double>{25, 345, 1025, 1070}));
            for (const ReportObject& o : objects)
                EXPECT_EQ(o.kind, Kind::Text);
        }
    }
}

// The method section stays on and still brings its pictures, so the test looks for the file name
// rather than for an absence of pictures.
TEST(ReportObjects, SitePictureChoiceWithoutTheDataSectionPlacesNothing) {
    WindowState w;
    w.CB_SilaInst.checked = false;
    w.RB_TerenPlaski.checked = false;
    w.RB_CiekWodny.checked = true;
    for (const ReportObject& o : reportObjects(w))
        EXPECT_EQ(o.pictureFile.find("ciek"), std::string::npos);
}

// Both texts have to be filled. One of them alone is refused, and a refusal shows exactly one
// message while success shows none.
TEST(ReportPrecondition, NeedsAllowableBendingAndInstallationStresses) {
    struct Case {
        const char* bending;
        const char* tension;
        bool met;
    } cases[] = {
        {"", "", false}, {"", "1,67", false}, {"217,50", "", false}, {"217,50", "1,67", true}};
    for (const Case& c : cases) {
        // Fresh for each row, because the messages are compared as a whole list and earlier ones
        // would add up. It is declared before the App that receives its address, so it is
        // destroyed after it.
        test::FakeDialogs dialogs;
        App app{&dialogs};
        app.w.LE_DopNapZgin.text = c.bending;
        app.w.LE_NaprRozcB.text = c.tension;
        EXPECT_EQ(reportPreconditionMet(app), c.met) << c.bending << "|" << c.tension;
        EXPECT_EQ(dialogs.messages,
                  c.met ? std::vector<std::string>{}
                        : std::vector<std::string>{"Najpierw wykonaj wszystkie obliczenia!"});
    }
}

TEST(ReportPanel, StartsHiddenWithItsDesign) {
    const WindowState w;
    EXPECT_FALSE(w.P_SkladRaport.visible);
    // The design's 272 x 329 with a row of 24 px for "Profil przewiertu i siły", one for
    // "Analiza wrażliwości", one for "Porównanie wariantów" and one each for "Plan pilota" and
    // "Kontrola pilota".
    EXPECT_EQ(w.P_SkladRaport.geometry.width, 272);
    // 329 + 5 × 24 = 449. Another section row has to raise this, the group box and the tops of the
    // buttons together; the centring test below also depends on it.
    EXPECT_EQ(w.P_SkladRaport.geometry.height, 449);
    EXPECT_TRUE(w.RB_TerenPlaski.checked);
    EXPECT_FALSE(w.RB_Nasyp.checked);
    EXPECT_FALSE(w.RB_CiekWodny.checked);
    // The layout tests above start from these three defaults.
    EXPECT_TRUE(w.CB_DaneOprac.checked && w.CB_SilaInst.checked && w.CB_SilaInst_MO.checked);
    EXPECT_EQ(w.L_OknoCaptSkladRap.text, "Konfiguracja raportu");
    EXPECT_EQ(w.L_Krzyzyk.text, "x");
    EXPECT_EQ(w.L_Krzyzyk.hint, "Zamknij");
    EXPECT_EQ(w.L_Krzyzyk.background, ColorRole::ActiveBorder);
    EXPECT_EQ(w.CB_SilaInst.text, "Dane wyjściowe i wyniki");
    EXPECT_EQ(w.RB_CiekWodny.text, "Przeszkoda wodna");
    EXPECT_EQ(w.B_GenerRaport.text, "Generuj Raport");
    EXPECT_EQ(w.B_ZatwierdzSkladRap.text, "Wyjdź");
    const Geometry g = w.CB_SilaInst_MO.geometry;
    // Placeholder
    EXPECT_EQ((std::array{g.left, g.top, g.width, g.height}), (std::array{28, 58, 120, 20}));
    // The profile section below it, unchecked; the group box and the buttons make room for it.
    const Geometry p = w.CB_ProfilSily.geometry;
    EXPECT_EQ((std::array{p.left, p.top, p.width, p.height}), (std::array{28, 82, 150, 20}));
    EXPECT_EQ(w.CB_ProfilSily.text, "Profil przewiertu i siły");
    EXPECT_FALSE(w.CB_ProfilSily.checked);
    // The sensitivity section below that, unchecked.
    const Geometry a = w.CB_AnalizaWrazliwosci.geometry;
    EXPECT_EQ((std::array{a.left, a.top, a.width, a.height}), (std::array{28, 106, 150, 20}));
    EXPECT_EQ(w.CB_AnalizaWrazliwosci.text, "Analiza wrażliwości");
    EXPECT_FALSE(w.CB_AnalizaWrazliwosci.checked);
    // The comparison of variants below that: unchecked, and disabled until there are two.
    const Geometry v = w.CB_PorownanieWariantow.geometry;
    EXPECT_EQ((std::array{v.left, v.top, v.width, v.height}), (std::array{28, 130, 150, 20}));
    EXPECT_FALSE(w.CB_PorownanieWariantow.checked);
    EXPECT_FALSE(w.CB_PorownanieWariantow.enabled);
    // The pilot hole's two sections below that, unchecked.
    const Geometry pp = w.CB_PlanPilota.geometry, kp = w.CB_KontrolaPilota.geometry;
    EXPECT_EQ((std::array{pp.left, pp.top, kp.left, kp.top}), (std::array{28, 154, 28, 178}));
    EXPECT_EQ(w.CB_PlanPilota.text, "Plan pilota");
    EXPECT_EQ(w.CB_KontrolaPilota.text, "Kontrola pilota");
    EXPECT_FALSE(w.CB_PlanPilota.checked || w.CB_KontrolaPilota.checked);
    const Geometry box = w.GB_SkladoweRaportu.geometry;
    // The box ends at 158 + 225 = 383, which leaves 23 before the buttons at 406.
    EXPECT_EQ((std::array{box.left, box.top, box.width, box.height}),
              (std::array{34, 158, 200, 225}));
    EXPECT_EQ(w.GB_WybierzRysunek.geometry.height, 105);
    EXPECT_EQ(w.B_ZatwierdzSkladRap.geometry.top, 406);
    EXPECT_EQ(w.B_GenerRaport.geometry.top, 406);
    EXPECT_EQ(w.B_GenerRaport.geometry.left, 150);
}

// The position is half of the page size less the panel size: (969 - 272) / 2 = 348.5 and (571 -
// 449) / 2 = 61. A page smaller than the panel gives a negative position, which is kept and not
// raised to zero: (100 - 272) / 2 = -86.
TEST(ReportPanel, CentresOnTheFirstPageWithHalvesToEven) {
    struct Case {
        int pageWidth, pageHeight, left, top;
    } cases[] = {
        {969, 571, 348, 61},                        // 348.5 -> 348
        {971, 573, 350, 62},                        // 349.5 -> 350
        {970, 572, 349, 62},                        // 61.5 -> 62
        {272, 449, 0, 0},    {100, 100, -86, -174}, // -174.5 -> -174
    };
    for (const Case& c : cases) {
        App app;
        app.w.TabDaneProj.geometry.width = c.pageWidth;
        app.w.TabDaneProj.geometry.height = c.pageHeight;
        app.w.Form1.geometry = {0, 0, 2000, 1500}; // the window's size plays no part
        R_SkladRapClick(app);
        EXPECT_EQ(app.w.P_SkladRaport.geometry.left, c.left) << c.pageWidth;
        EXPECT_EQ(app.w.P_SkladRaport.geometry.top, c.top) << c.pageHeight;
        // Opening the panel moves it but must not resize it.
        EXPECT_EQ(app.w.P_SkladRaport.geometry.width, 272);
        EXPECT_TRUE(app.w.P_SkladRaport.visible);
    }
}

// The loop goes through onClick with the control's name, which also checks that the name leads to
// the right handler; the second part calls the handlers directly.
TEST(ReportPanel, CloseMarkAndExitButtonHideIt) {
    for (const char* control : {"L_Krzyzyk", "B_ZatwierdzSkladRap"}) {
        App app;
        R_SkladRapClick(app);
        app.w.CB_SilaInst.checked = false;
        onClick(app, control);
        EXPECT_FALSE(app.w.P_SkladRaport.visible) << control;
        EXPECT_FALSE(app.w.CB_SilaInst.checked); // the choices stay as they are
    }
    App app;
    R_SkladRapClick(app);
    L_KrzyzykClick(app);
    EXPECT_FALSE(app.w.P_SkladRaport.visible);
    // Shown again first, as the panel is already hidden and the next check would otherwise pass
    // without the handler doing anything.
    R_SkladRapClick(app);
    B_ZatwierdzSkladRapClick(app);
    EXPECT_FALSE(app.w.P_SkladRaport.visible);
}

TEST(ReportPanel, CloseMarkDarkensUnderThePointer) {
    App app;
    L_KrzyzykMouseEnter(app);
    EXPECT_EQ(app.w.L_Krzyzyk.background, ColorRole::Black);
    // Leaving must bring back the same colour the panel starts with.
    L_KrzyzykMouseLeave(app);
    EXPECT_EQ(app.w.L_Krzyzyk.background, ColorRole::ActiveBorder);
}

// Works in both directions: changed choices leave the saved text as it was, and loading a project
// leaves the choices alone.
TEST(ReportPanel, ChoicesAreNotPartOfTheProject) {
    App app;
    const std::string before = projectText(collectProject(app));
    app.w.RB_TerenPlaski.checked = false;
    app.w.RB_CiekWodny.checked = true;
    app.w.CB_DaneOprac.checked = false;
    app.w.CB_SilaInst_MO.checked = false;
    app.w.CB_ProfilSily.checked = true;
    EXPECT_EQ(projectText(collectProject(app)), before);
    // The project comes from a new App whose choices are the defaults. Were they part of it,
    // CB_DaneOprac would come back checked and RB_CiekWodny unchecked.
    applyProject(app, collectProject(App{}));
    EXPECT_TRUE(app.w.RB_CiekWodny.checked);
    EXPECT_FALSE(app.w.CB_DaneOprac.checked);
    EXPECT_TRUE(app.w.CB_ProfilSily.checked);
}

} // namespace
} // namespace kretos
