// The four up-downs beside the depths and angles, their link boxes and RysujTraj_Click.
#include <gtest/gtest.h>

#include <string>

#include "app/events.h"
#include "drawing_support.h"

namespace kretos {
namespace {

class UpDown : public ::testing::Test {
protected:
    void SetUp() override { testing::recomputeAtWidth(app, 814); }
    void link(Control& box) {
        box.checked = !box.checked;
        onClick(app, box.name);
    }
    void leave(const char* field, const char* text) {
        app.w.find(field)->text = text;
        onExit(app, field);
    }
    App app;
};

TEST_F(UpDown, MainRecomputationSetsPositionsFromTexts) {
    const WindowState& w = app.w;
    EXPECT_EQ(w.UD_Traj_Hwe.position, 120);
    EXPECT_EQ(w.UD_Traj_Hwy.position, 100);
    EXPECT_EQ(w.UD_Traj_KatWe.position, 26);
    EXPECT_EQ(w.UD_Traj_KatWy.position, 22);
    EXPECT_EQ(w.LabeledEdit1.text, "120");
    EXPECT_EQ(w.LabeledEdit4.text, "22");
}

TEST_F(UpDown, LinkedDepthsStepTogether) {
    link(app.w.CB_PolaczH);
    EXPECT_EQ(app.g.dPosH, 20);
    const auto generation = app.image1Generation;
    onUpDownClick(app, "UD_Traj_Hwe", +1);
    const WindowState& w = app.w;
    EXPECT_EQ(w.UD_Traj_Hwe.position, 121);
    EXPECT_EQ(w.UD_Traj_Hwy.position, 101);
    EXPECT_EQ(w.LE_Traj_Hwe.text, "12,1");
    EXPECT_EQ(w.LE_Traj_Hwy.text, "10,1");
    EXPECT_EQ(w.LabeledEdit1.text, "121");
    EXPECT_EQ(w.LabeledEdit2.text, "101");
    // The profile is recomputed and repainted.
    EXPECT_DOUBLE_EQ(app.g.Hwe, 12.1);
    EXPECT_DOUBLE_EQ(app.g.Hwy, 10.1);
    EXPECT_EQ(app.image1Generation, generation + 1);

    // Stepping the partner moves the first one back by the same offset.
    onUpDownClick(app, "UD_Traj_Hwy", -1);
    EXPECT_EQ(w.LE_Traj_Hwe.text, "12,0");
    EXPECT_EQ(w.LE_Traj_Hwy.text, "10,0");
}

TEST_F(UpDown, UnlinkedStepRewritesThePartnerFromItsOwnPosition) {
    leave("LE_Traj_Hwy", "10,25"); // position 102 (a tie goes to the even integer)
    ASSERT_EQ(app.w.UD_Traj_Hwy.position, 102);
    onUpDownClick(app, "UD_Traj_Hwe", +1);
    EXPECT_EQ(app.w.LE_Traj_Hwe.text, "12,1");
    EXPECT_EQ(app.w.LE_Traj_Hwy.text, "10,2");
}

TEST_F(UpDown, AngleStepsHalfADegree) {
    onUpDownClick(app, "UD_Traj_KatWe", +1);
    EXPECT_EQ(app.w.LE_Traj_alfa.text, "13,5");
    EXPECT_EQ(app.w.LE_Traj_beta.text, "11,0");
    EXPECT_EQ(app.w.LabeledEdit3.text, "27");
    EXPECT_DOUBLE_EQ(app.g.alfa, 13.5);

    link(app.w.CB_PolaczK);
    EXPECT_EQ(app.g.dPosK, 5);
    onUpDownClick(app, "UD_Traj_KatWy", -1);
    EXPECT_EQ(app.w.LE_Traj_beta.text, "10,5");
    EXPECT_EQ(app.w.LE_Traj_alfa.text, "13,0");
}

TEST_F(UpDown, PartnerStopsAtItsRangeLimit) {
    leave("LE_Traj_L", "2000,0"); // room for very deep arcs
    leave("LE_Traj_Hwe", "100,0");
    leave("LE_Traj_Hwy", "99,0");
    link(app.w.CB_PolaczH);
    ASSERT_EQ(app.g.dPosH, 10);
    onUpDownClick(app, "UD_Traj_Hwy", +1);
    EXPECT_EQ(app.w.LE_Traj_Hwy.text, "99,1");
    EXPECT_EQ(app.w.LE_Traj_Hwe.text, "100,0");
    EXPECT_EQ(app.w.UD_Traj_Hwe.position, 1000);
    // The next main recomputation takes the new difference as the link.
    RysujTraj(app);
    EXPECT_EQ(app.g.dPosH, 9);

    // The clicked control itself stops at its limit too.
    leave("LE_Traj_alfa", "35,0");
    onUpDownClick(app, "UD_Traj_KatWe", +1);
    EXPECT_EQ(app.w.LE_Traj_alfa.text, "35,0");
    EXPECT_EQ(app.w.UD_Traj_KatWe.position, 70);
}

TEST_F(UpDown, TypedDepthRefreshesTheLinkWithoutMovingThePartner) {
    link(app.w.CB_PolaczH);
    leave("LE_Traj_Hwe", "13,0");
    EXPECT_EQ(app.g.dPosH, 30);
    EXPECT_EQ(app.w.LE_Traj_Hwy.text, "10,0");
    onUpDownClick(app, "UD_Traj_Hwe", -1);
    EXPECT_EQ(app.w.LE_Traj_Hwe.text, "12,9");
    EXPECT_EQ(app.w.LE_Traj_Hwy.text, "9,9");
}

TEST_F(UpDown, UntickingClearsTheLink) {
    link(app.w.CB_PolaczH);
    link(app.w.CB_PolaczH);
    EXPECT_EQ(app.g.dPosH, 0);
    onUpDownClick(app, "UD_Traj_Hwe", +1);
    EXPECT_EQ(app.w.LE_Traj_Hwy.text, "10,0");
}

// A click runs only the link prologue and the recomputation from the geometry on: the window
// is not laid out again, L is not rewritten and the angles are not clamped.
TEST_F(UpDown, ClickSkipsTheInputStage) {
    app.w.LE_Traj_L.text = "200";
    app.w.Form1.clientWidth = 1200;
    onUpDownClick(app, "UD_Traj_Hwe", +1);
    EXPECT_EQ(app.w.LE_Traj_L.text, "200");
    EXPECT_EQ(app.w.PageControl1.geometry.width, 814 + 5 + 4 + 12);
}

TEST_F(UpDown, ChangingMarksTheSideOfThePair) {
    onUpDownClick(app, "UD_Traj_Hwy", +1);
    EXPECT_EQ(app.g.zmianaHwe, 0);
    EXPECT_EQ(app.g.zmianaHwy, 1);
    onUpDownClick(app, "UD_Traj_KatWe", -1);
    EXPECT_EQ(app.g.zmianaKatWe, 1);
    EXPECT_EQ(app.g.zmianaKatWy, 0);
    // An unknown name does nothing.
    const std::string before = app.w.LE_Traj_Hwe.text;
    onUpDownClick(app, "UD_Nothing", +1);
    EXPECT_EQ(app.w.LE_Traj_Hwe.text, before);
}

} // namespace
} // namespace kretos
