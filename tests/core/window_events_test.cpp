/*
 * Drives the window's layout, activation, menu and event handlers without a real gui: a test sets
 * fields of an App, calls the handler and reads the result back from the same App. Sizes pass from
 * the form's client area through CentrujNaEkranie to the pages and their boxes. User actions enter
 * through onClick, onExit, onEnter and onPageChange by control name, or through dispatch with the
 * control itself. Handlers build on what earlier ones left in the App, so the order of calls
 * inside a test matters.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "app/bindings.h"
#include "app/events.h"
#include "app/layout.h"
#include "test_support.h"

namespace kretos {
namespace {

TEST(Layout, CentresTheBoxesWithHalvesToEven) {
    struct Case {
        int pageWidth;
        int boxWidth;
        int left;
    };
    // The left edge is half the page less half the box, and a half goes to the even neighbour:
    // 300,5 - 300 = 0,5 gives 0, while 301,5 - 300 = 1,5 gives 2. A box wider than its page gets a
    // negative left, 250 - 300 = -50, and is not held at 0.
    for (const Case c :
         {Case{601, 600, 0}, Case{603, 600, 2}, Case{969, 805, 82}, Case{500, 600, -50}}) {
        App app;
        // The layout takes the page control's frame off the client width, so it is added here to
        // make the page exactly as wide as the case says.
        app.w.Form1.clientWidth = c.pageWidth + app.pageControlFrame.width;
        app.w.GroupBoxRura.geometry.width = c.boxWidth;
        CentrujNaEkranie(app);
        EXPECT_EQ(app.w.TabDaneProj.geometry.width, c.pageWidth);
        EXPECT_EQ(app.w.GroupBoxRura.geometry.left, c.left) << c.pageWidth;
    }
}

TEST(Layout, TrajectoryBoxIsCentredOnlyHorizontally) {
    App app;
    app.w.Form1.clientWidth = 1920;
    app.w.Form1.clientHeight = 1000;
    CentrujNaEkranie(app);
    const int pageW = 1920 - app.pageControlFrame.width;
    const int pageH = 1000 - app.pageControlFrame.height;
    EXPECT_EQ(app.w.PageControl1.geometry.width, 1920);
    EXPECT_EQ(app.w.TS_AnalizaNaprezen.geometry.height, pageH);
    EXPECT_EQ(app.w.GB_Trajektoria.geometry.top, 4);
    // The two halves are subtracted first and rounded once; rounding each half on its own could
    // move the box by a pixel.
    EXPECT_EQ(app.w.GB_Trajektoria.geometry.left, roundHalfEven(pageW * 0.5 - 758 * 0.5));
    EXPECT_EQ(app.w.GB_AnalizaNapr.geometry.top, roundHalfEven(pageH * 0.5 - 402 * 0.5));
    EXPECT_EQ(app.w.GB_DaneOpracowania.geometry.left, roundHalfEven(pageW * 0.5 - 620 * 0.5));
}

TEST(Activation, FirstSetsUpTheObstaclesEveryOneSelectsThePipePage) {
    App app;
    DomyslnaZakladka(app);
    app.Przeszkody.add(3, 100);
    // The first obstacle replaces the start entry and the second is appended, so two entries stand
    // before the second activation. Setting the list up again would lose them.
    app.Przeszkody.add(4, 60);
    app.w.PageControl1.itemIndex = PageAnaliza;
    DomyslnaZakladka(app);
    EXPECT_EQ(app.w.PageControl1.itemIndex, PageRurociag);
    EXPECT_EQ(app.Przeszkody.entries().size(), 2u);
}

TEST(ObstacleList, TheStartEntryIsReplacedByTheFirstObstacle) {
    ObstacleList list;
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0].odleg, 0);
    list.add(3, 100);
    ASSERT_EQ(list.entries().size(), 1u);
    EXPECT_EQ(list.entries()[0].zagl, 3);
    list.add(4, 60);
    EXPECT_EQ(list.highestIndex(), 1);
    // Deleting only flags an entry, so the count stays at two and the indices of the others do not
    // shift.
    list.markDeleted(0);
    list.markDeleted(1);
    EXPECT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1].usunieta, 1.0);
    list.setChosen(0, true);
    EXPECT_EQ(list.entries()[0].wybrana, 1.0);

    // after a replacement (opening a project) even an all-zero entry is kept
    list.replace({Obstacle{}});
    // The replaced list holds one entry equal to an empty obstacle, yet the new one lands at index
    // 1. What may be overwritten therefore can't be decided from zero values alone.
    list.add(5, 10);
    EXPECT_EQ(list.entries().size(), 2u);
    EXPECT_EQ(list.entries()[1].zagl, 5);
}

TEST(AboutPanel, IsCentredOnThePageAndHiddenByBothControls) {
    App app;
    app.w.Form1.clientWidth = 1000;
    app.w.Form1.clientHeight = 700;
    CentrujNaEkranie(app);
    Pom_OprogramieClick(app);
    EXPECT_TRUE(app.w.P_Oprogramie.visible);
    // The page inside the 1000 by 700 window is 992 by 671, so left is 496 - 280 = 216 and top is
    // 335,5 - 180,5 = 155.
    EXPECT_EQ(app.w.P_Oprogramie.geometry.left, roundHalfEven(992 * 0.5 - 280));
    EXPECT_EQ(app.w.P_Oprogramie.geometry.top, roundHalfEven(671 * 0.5 - 180.5));
    onClick(app, "L_ZamknijOprog");
    EXPECT_FALSE(app.w.P_Oprogramie.visible);
    Pom_OprogramieClick(app);
    onClick(app, "Button1");
    EXPECT_FALSE(app.w.P_Oprogramie.visible);
}

TEST(Menu, ClosingAsksAndHelpOpensTheGuideBesideTheProgram) {
    test::FakeDialogs dialogs;
    App app(&dialogs);
    // The fake dialogs answer no until told otherwise, and a refused question must keep the
    // program open.
    EXPECT_FALSE(Menu_Zakoncz(app));
    dialogs.answerYes = true;
    EXPECT_TRUE(Menu_Zakoncz(app));
    EXPECT_EQ(dialogs.questions[0].first, "Zamknąć program?");
    EXPECT_EQ(dialogs.questions[0].second, "KRETOS");
    Menu_Pomoc_Obsluga(app, "/opt/my programs/kretos");
    ASSERT_EQ(dialogs.documents.size(), 1u);
    EXPECT_EQ(dialogs.documents[0], "/opt/my programs/kretos/Pomoc/Pomoc.pdf");
}

TEST(Events, ExitsRunTheExitStepOrTheRecomputation) {
    App app;
    app.w.LE_Dz.text = "";
    onExit(app, "LE_Dz");
    EXPECT_EQ(app.w.LE_Dz.text, "168,3");
    EXPECT_EQ(app.w.LE_Traj_L2.text, ""); // an exit step computes nothing

    app.w.LE_Traj_L.text = "210";
    onExit(app, "LE_Traj_L");
    EXPECT_EQ(app.w.LE_Traj_L.text, "210,0");
    EXPECT_EQ(app.w.LE_Traj_L3.text, "47,3");

    // leaving the pipe page copies the radius; entering the stress button recomputes
    onClick(app, "B_Obl_DNZ");
    onExit(app, "TabRurociag");
    EXPECT_EQ(app.w.LE_Traj_MinR.text, "202,0"); // from the default diameter 168,3
    onEnter(app, "B_OblNapr");
    EXPECT_EQ(app.w.LE_Traj_Status.text, "Trajektoria prawidłowa!");
    app.w.PageControl1.itemIndex = PageAnaliza;
    onPageChange(app);
    EXPECT_EQ(app.w.LE_WysokGrunt.text, "11,9");
}

// Every row of the binding table binds an event its control can raise, so that the gui has a
// signal to connect for it; a control's own exit and entry are the focus's.
TEST(Events, BindingTableRowsFitTheirControls) {
    const WindowState w;
    auto fits = [](ControlKind kind, ControlEvent event) {
        switch (event) {
        case ControlEvent::Click:
            return kind == ControlKind::Button || kind == ControlKind::CheckBox ||
                   kind == ControlKind::Label;
        case ControlEvent::Change:
            return kind == ControlKind::ComboBox || kind == ControlKind::TrackBar ||
                   kind == ControlKind::PageControl;
        case ControlEvent::Step:
            return kind == ControlKind::UpDown;
        case ControlEvent::Exit:
        case ControlEvent::Enter:
            return kind != ControlKind::Label && kind != ControlKind::Form;
        case ControlEvent::Resize:
        case ControlEvent::Activate:
            return kind == ControlKind::Form;
        }
        return false;
    };
    // With an empty table the loop below would pass without checking anything.
    ASSERT_FALSE(controlBindings().empty());
    for (const ControlBinding& b : controlBindings()) {
        const Control& c = w.*b.control;
        EXPECT_TRUE(fits(c.kind, b.event)) << c.name << " " << static_cast<int>(b.event);
        EXPECT_TRUE(isBound(w, c, b.event)) << c.name;
    }
    // Nothing bound, nothing run; a numeric field's exit comes from the field table.
    App app;
    EXPECT_FALSE(dispatch(app, app.w.Label1, ControlEvent::Click));
    // isBound is false here although the dispatch below succeeds, so it can't be used to tell
    // whether leaving a numeric field does anything.
    EXPECT_FALSE(isBound(app.w, app.w.LE_Dz, ControlEvent::Exit));
    app.w.LE_Dz.text = "";
    EXPECT_TRUE(dispatch(app, app.w.LE_Dz, ControlEvent::Exit));
    EXPECT_EQ(app.w.LE_Dz.text, "168,3");
}

} // namespace
} // namespace kretos
