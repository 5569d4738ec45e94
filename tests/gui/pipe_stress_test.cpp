// The pipe page's "OBLICZ" and radius choice, and the stress page's analysis with its guard.
#include <QAbstractItemView>
#include <QComboBox>
#include <QRadioButton>

#include "case_names.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

// Adds nothing to WindowTest. It names the suite and is the base of ChosenRadiusTest, so the
// parameterised cases run on the same window.
class PipeAndStressTest : public WindowTest {};

TEST_F(PipeAndStressTest, ComputeShowsTheAllowableBendingAndTheRadii) {
    click("B_Obl_DNZ");
    EXPECT_EQ(text("LE_DopNapZgin"), "217,50");
    EXPECT_EQ(text("LE_Praktyki"), "207,7");
    EXPECT_EQ(text("LE_dopuszczNZ"), "82,0");
    EXPECT_EQ(text("LE_DCA"), "264,6");
}

// The choice counts only once the button is pressed: index 5 moves the radius from the 264,6 of
// the test above to 389,2.
TEST_F(PipeAndStressTest, SoilTypeChangesTheDcaRadius) {
    auto* soil = widget<QComboBox>("CB_Grunt_DCA");
    soil->setCurrentIndex(5);
    click("B_Obl_DNZ");
    EXPECT_EQ(text("LE_DCA"), "389,2");
}

// One radio button and the radius it must bring over; the control's name also names the test case.
struct RadiusCase {
    const char* radio;
    const char* radius;
};

class ChosenRadiusTest : public PipeAndStressTest,
                         public ::testing::WithParamInterface<RadiusCase> {};

// The button is chosen before computing and the copy happens on the page change. With RB_praktyki,
// 200,0 becomes 207,7.
TEST_P(ChosenRadiusTest, GoingToTheTrajectoryPageCopiesTheChosenRadius) {
    click(GetParam().radio);
    click("B_Obl_DNZ");
    EXPECT_EQ(text("LE_Traj_MinR"), "200,0"); // not before leaving the page
    showPage(2);
    EXPECT_EQ(text("LE_Traj_MinR"), GetParam().radius);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ChosenRadiusTest,
    ::testing::Values(RadiusCase{"RB_praktyki", "207,7"}, RadiusCase{"RB_Nzd", "82,0"},
                      RadiusCase{"RB_DCA", "264,6"}),
    kretos::testing::namedBy([](const RadiusCase& c) { return std::string(c.radio); }));

// With nothing computed there is no radius to take over, so the page change must leave 200,0 as it
// stands.
TEST_F(PipeAndStressTest, LeavingThePageBeforeComputingKeepsTheRadius) {
    click("LE_Dz");
    showPage(2);
    EXPECT_EQ(text("LE_Traj_MinR"), "200,0");
}

TEST_F(PipeAndStressTest, BallastEnablesTheBallastLiquid) {
    auto* ballast = widget<QComboBox>("CB_balast");
    auto* liquid = widget<QComboBox>("CB_cieczbalast");
    EXPECT_FALSE(liquid->isEnabled());
    EXPECT_FALSE(window.control("L_cieczbalastujaca")->isEnabled());
    click(ballast);
    // The popup may show only after some turns of the event loop, and the keys below go to its
    // view.
    ASSERT_EVENTUALLY(ballast->view()->isVisible());
    QTest::keyClick(ballast->view(), Qt::Key_Down);
    QTest::keyClick(ballast->view(), Qt::Key_Return);
    EXPECT_EQ(ballast->currentIndex(), 1);
    EXPECT_TRUE(liquid->isEnabled());
    EXPECT_TRUE(window.control("L_cieczbalastujaca")->isEnabled());
}

// The guard gives one message and fills in nothing. The status is compared whole, with its three
// leading spaces.
TEST_F(PipeAndStressTest, StressAnalysisNeedsTheAllowableBendingFirst) {
    showPage(3);
    click("B_OblNapr");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], "Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\"");
    EXPECT_EQ(text("LE_NaprRozcB"), "");
    EXPECT_EQ(text("LE_Naprez_Status"), "   Wykonaj obliczenia!");
}

// The order matters: without the first button the guard above stops the analysis, and the soil
// height is proposed only when page 3 is shown.
TEST_F(PipeAndStressTest, StressAnalysisFillsTheGridAndTheStatus) {
    click("B_Obl_DNZ");
    showPage(3);
    EXPECT_EQ(text("LE_WysokGrunt"), "11,9"); // proposed from the profile on showing the page
    click("B_OblNapr");
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(text("LE_NaprZginG"), "217,50");
    EXPECT_EQ(text("LE_NaprRozcG"), "261,00");
    // The two arrays are paired by index, so a field added to one needs its value at the same
    // place in the other.
    const char* tensile[] = {"LE_NaprRozcB", "LE_NaprRozcC", "LE_NaprRozcD", "LE_NaprRozcE"};
    const char* expected[] = {"1,67", "7,35", "10,10", "14,98"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(text(tensile[i]), expected[i]) << tensile[i];
    EXPECT_EQ(text("LE_NaprObwG"), "109,77");
    EXPECT_EQ(text("LE_NaprLaczRZG"), "1,0000");
    EXPECT_EQ(text("LE_NaprTermiczne"), "32,14");
    EXPECT_EQ(text("LE_sumObcRury"), "226,1");
    EXPECT_EQ(text("LE_NaprScin"), "0,00");
    // The limits hang together: 130,50 is half of the 261,00 above.
    EXPECT_EQ(text("LE_DopNaprScin"), "130,50");
    EXPECT_EQ(text("LE_Naprez_Status"), "Prawidłowo - naprężenia mniejsze od dopuszczalnych!");
}

} // namespace
} // namespace kretos::gui::testing
