/*
 * These tests drive the pipe page as a user would: they put text and choices into the controls of
 * a fresh App, call the event handler directly and read the output controls back. B_Obl_DNZClick
 * turns diameter, wall, yield strength, modulus and soil into a bending stress and three radii.
 * TabRurociagExit then carries the radius picked by the radio buttons to LE_Traj_MinR, so the
 * order of the two calls matters. Results are compared as displayed text, which makes rounding and
 * the decimal comma part of what is checked.
 */
#include <gtest/gtest.h>

#include "app/app.h"
#include "case_names.h"
#include "math/errors.h"
#include "stress/allowable_bending.h"
#include "test_support.h"

namespace kretos {
namespace {

// Inputs come first, then the expected texts: the stress with two decimals and the radii with one.
// soil is the index of the entry in the combo box, not a soil parameter.
struct PipeCase {
    const char* D;
    const char* GrS;
    const char* SMYS;
    int soil;
    const char* Nzdop;
    const char* Rprak;
    const char* Rnzd;
    const char* Rdca;
};

class AllowableBending : public ::testing::TestWithParam<PipeCase> {};

// A case leaves LE_modulE alone, so its expected values hold only for the modulus a new App starts
// with.
TEST_P(AllowableBending, GivesTheStressAndTheThreeRadii) {
    const PipeCase& c = GetParam();
    App app;
    app.w.LE_Dz.text = c.D;
    app.w.LE_GrS.text = c.GrS;
    app.w.LE_SMYS.text = c.SMYS;
    app.w.CB_Grunt_DCA.itemIndex = c.soil;
    B_Obl_DNZClick(app);
    EXPECT_EQ(app.w.LE_DopNapZgin.text, c.Nzdop);
    EXPECT_EQ(app.w.LE_Praktyki.text, c.Rprak);
    EXPECT_EQ(app.w.LE_dopuszczNZ.text, c.Rnzd);
    EXPECT_EQ(app.w.LE_DCA.text, c.Rdca);
}

// The range follows from D / GrS against 10342 / SMYS and 20684 / SMYS. For SMYS 290 the limits
// are about 35,7 and 71,3: 173,1 / 5,6 = 30,9 is in the first range, where the stress is 0,75 *
// 290 = 217,50, and 168,3 / 4,5 = 37,4 is in the middle one.
INSTANTIATE_TEST_SUITE_P(
    Cases, AllowableBending,
    ::testing::Values(
        // the initial texts with every soil type (first slenderness range)
        PipeCase{"173,1", "5,6", "290,0", 0, "217,50", "207,7", "82,0", "264,6"},
        PipeCase{"173,1", "5,6", "290,0", 1, "217,50", "207,7", "82,0", "292,7"},
        PipeCase{"173,1", "5,6", "290,0", 2, "217,50", "207,7", "82,0", "317,6"},
        PipeCase{"173,1", "5,6", "290,0", 3, "217,50", "207,7", "82,0", "326,9"},
        PipeCase{"173,1", "5,6", "290,0", 4, "217,50", "207,7", "82,0", "358,0"},
        PipeCase{"173,1", "5,6", "290,0", 5, "217,50", "207,7", "82,0", "389,2"},
        // middle range
        PipeCase{"168,3", "4,5", "290", 0, "217,03", "202,0", "79,9", "233,9"},
        // third range, 400 <= D <= 700
        PipeCase{"508", "6,3", "360", 2, "229,78", "609,6", "227,7", "577,0"},
        PipeCase{"508", "4,0", "415", 0, "237,22", "609,6", "220,6", "506,9"},
        // D > 700
        PipeCase{"1219", "12,5", "485", 5, "284,61", "1462,8", "441,1", "1682,3"},
        // slenderness exactly at the limits: 2 = 10342/5171 and 4 = 20684/5171
        PipeCase{"20", "10", "5171", 0, "3878,25", "24,0", "0,5", "120,2"},
        PipeCase{"40", "10", "5171", 0, "3440,22", "48,0", "1,2", "170,0"},
        // D exactly 400 and 700 use the 1400 rule
        PipeCase{"400", "3", "290", 0, "177,23", "480,0", "232,5", "354,2"},
        PipeCase{"700", "5", "290", 0, "175,65", "840,0", "410,5", "819,9"}),
    kretos::testing::namedBy([](const PipeCase& c) {
        return std::string(c.D) + " x " + c.GrS + " SMYS " + c.SMYS + " soil " +
               std::to_string(c.soil);
    }));

// Each field gets its own App, so the other divisor keeps its valid starting text and only one
// zero is at work.
TEST(AllowableBendingErrors, ZeroWallOrYieldFailsBeforeAnyResult) {
    for (const char* field : {"LE_GrS", "LE_SMYS"}) {
        App app;
        app.w.find(field)->text = "0";
        try {
            B_Obl_DNZClick(app);
            FAIL() << field;
        } catch (const DivisionByZeroError& e) {
            EXPECT_STREQ(e.what(), "Floating point division by zero");
        }
        EXPECT_EQ(app.w.LE_DopNapZgin.text, "");
        EXPECT_EQ(app.w.LE_Praktyki.text, "");
    }
}

// The limits for SMYS 350 are about 29,5 and 59,1, so 50 takes the middle formula, whose factor
// 0.84 - 0.84 vanishes. The practical radius, 1,2 * 100, needs no stress and is already written
// when the division by the stress fails.
TEST(AllowableBendingErrors, ZeroAllowableStressFailsAfterTwoResults) {
    App app;
    app.w.LE_Dz.text = "100";
    app.w.LE_GrS.text = "2"; // slenderness 50, the middle range ...
    app.w.LE_SMYS.text = "350";
    app.w.LE_modulE.text = "36250"; // ... where 1.74 * 350 * 100 / (36250 * 2) is 0.84
    EXPECT_THROW(B_Obl_DNZClick(app), DivisionByZeroError);
    EXPECT_EQ(app.w.LE_DopNapZgin.text, "0,00");
    EXPECT_EQ(app.w.LE_Praktyki.text, "120,0");
    EXPECT_EQ(app.w.LE_dopuszczNZ.text, "");
}

TEST(AllowableBendingErrors, AnUnreadableTextKeepsTheValuesReadBefore) {
    App app;
    app.w.LE_SMYS.text = "abc";
    EXPECT_THROW(B_Obl_DNZClick(app), ConvertError);
    EXPECT_DOUBLE_EQ(app.g.D, 173.1);
    EXPECT_DOUBLE_EQ(app.g.GrS, 5.6);
    EXPECT_EQ(app.w.LE_DopNapZgin.text, "");
}

// After the click the practical radius is 207,7, so a target still at 200,0 shows that only
// leaving the page copies it.
TEST(RadiusRule, LeavingThePageCopiesTheChosenRadius) {
    App app;
    TabRurociagExit(app); // nothing computed yet
    EXPECT_EQ(app.w.LE_Traj_MinR.text, "200,0");
    B_Obl_DNZClick(app);
    EXPECT_EQ(app.w.LE_Traj_MinR.text, "200,0"); // the button alone changes nothing there
    // The flags are set by hand, one cleared for each one set, so that a single radius is chosen
    // at every exit.
    app.w.RB_praktyki.checked = false;
    app.w.RB_Nzd.checked = true;
    TabRurociagExit(app);
    EXPECT_EQ(app.w.LE_Traj_MinR.text, "82,0");
    app.w.RB_Nzd.checked = false;
    app.w.RB_DCA.checked = true;
    TabRurociagExit(app);
    EXPECT_EQ(app.w.LE_Traj_MinR.text, "264,6");
}

TEST(Ballast, ChoosingTakEnablesTheLiquidAndNieDisablesItKeepingTheChoice) {
    App app;
    EXPECT_FALSE(app.w.CB_cieczbalast.enabled);
    EXPECT_FALSE(app.w.L_cieczbalastujaca.enabled);
    app.w.CB_balast.itemIndex = 1;
    CB_balastChange(app);
    EXPECT_TRUE(app.w.CB_cieczbalast.enabled);
    EXPECT_TRUE(app.w.L_cieczbalastujaca.enabled);
    // A nonzero choice is made first, so a handler that reset the list to 0 on disabling would be
    // caught below.
    app.w.CB_cieczbalast.itemIndex = 1;
    app.w.CB_balast.itemIndex = 0;
    CB_balastChange(app);
    EXPECT_FALSE(app.w.CB_cieczbalast.enabled);
    EXPECT_EQ(app.w.CB_cieczbalast.itemIndex, 1);
}

} // namespace
} // namespace kretos
