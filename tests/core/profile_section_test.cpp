// The report's profile section as the core gives it: the characteristic points from the
// computed values, the force diagram and the points' table as display lists, and the
// section's objects after everything else.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "app/app.h"
#include "drawing/chart_scale.h"
#include "drawing/text_width.h"
#include "report/bore_points.h"
#include "report/force_diagram.h"
#include "report/points_table.h"
#include "report/profile_section.h"
#include "report/report_objects.h"
#include "test_support.h"
#include "trajectory/profile_drawing.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

std::vector<std::string> texts(const Canvas& c) {
    std::vector<std::string> out;
    for (const CanvasOp& op : c.ops)
        if (op.kind == CanvasOp::TextOut) out.push_back(op.text);
    return out;
}

bool hasText(const Canvas& c, const std::string& t) {
    const auto all = texts(c);
    return std::find(all.begin(), all.end(), t) != all.end();
}

// Every position an operation names lies inside the canvas (a fill may start two pixels left
// of it, as the profile's clearing does), and every text ends inside it by its width.
void expectInside(const Canvas& c, const char* what) {
    int fontPx = 11;
    for (const CanvasOp& op : c.ops) {
        switch (op.kind) {
        case CanvasOp::FontSize:
            fontPx = op.value;
            break;
        case CanvasOp::MoveTo:
        case CanvasOp::LineTo:
            EXPECT_TRUE(op.x >= 0 && op.x <= c.width && op.y >= 0 && op.y <= c.height)
                << what << ": line at " << op.x << "," << op.y;
            break;
        case CanvasOp::FillRect:
            EXPECT_TRUE(op.x >= -2 && op.x2 <= c.width && op.y >= 0 && op.y2 <= c.height)
                << what << ": fill at " << op.x << "," << op.y;
            break;
        case CanvasOp::TextOut:
            EXPECT_TRUE(op.x >= 0 && op.x + textWidth(op.text, fontPx) <= c.width + 1 &&
                        op.y >= 0 && op.y + fontPx <= c.height)
                << what << ": text \"" << op.text << "\" at " << op.x << "," << op.y;
            break;
        default:
            break;
        }
    }
}

class ProfileSection : public ::testing::Test {
protected:
    App app;
    void SetUp() override { RysujTraj(app); } // the defaults: the worked example
};

TEST_F(ProfileSection, PointsCarryTheComputedDistancesDepthsRadiiAndForces) {
    const auto p = borePoints(app.g);
    const char* names[] = {"F", "E", "D", "C", "B", "A"};
    // Distances from F: L5, + L4 (53.222), + L3 (37.259), + L2 (64.519), and L.
    const double distance[] = {0, 25, 78.222, 115.481, 180.0, 200};
    // Depths below the entry level: hL5 = 25 tan 11°, the bottom at HD, B hL1 = 20 tan 13°
    // below the exit level, which lies HC - HD = 2 m above the entry level.
    const double depth[] = {0, 4.8595, 10, 10, 2.6174, -2};
    const double radius[] = {NAN, 278.93, 278.93, 286.81, 286.81, NAN};
    // Tf, Te, Td = Tc + dTdc, Tc, Tb, and nothing at A where the pipe goes in.
    const double force[] = {49.158, 44.120, 29.741, 21.641, 4.906, 0};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(p[i].name, names[i]);
        EXPECT_SHOWN(p[i].distance, distance[i], 3);
        EXPECT_SHOWN(p[i].depth, depth[i], 4);
        if (std::isnan(radius[i]))
            EXPECT_TRUE(std::isnan(p[i].radius));
        else
            EXPECT_SHOWN(p[i].radius, radius[i], 2);
        EXPECT_SHOWN(p[i].force, force[i], 3);
    }
    EXPECT_EQ(p[1].arc, "ED");
    EXPECT_EQ(p[4].arc, "CB");
}

TEST_F(ProfileSection, TableHoldsEveryPointWithItsFiguresAsTheWindowWritesThem) {
    const Canvas t = pointsTable(app.g, app.fmt, kSectionWidth);
    for (const char* s : {"F (punkt wejścia)", "A (punkt wyjścia)", "Siła instalacyjna",
                          "Odległość od F", "poziomu wejścia [m]", "Promień łuku"})
        EXPECT_TRUE(hasText(t, s)) << s;
    // Lengths and radii with one decimal, depths and forces with two, as the program's fields.
    for (const char* s :
         {"0,0", "25,0", "78,2", "115,5", "180,0", "200,0", "4,86", "10,00", "2,62", "-2,00",
          "278,9 (ED)", "286,8 (CB)", "49,16", "44,12", "29,74", "21,64", "4,91", "0,00"})
        EXPECT_TRUE(hasText(t, s)) << s;
    EXPECT_TRUE(hasText(t, app.w.LE_SilaCiagn.text)); // Tf is the window's installation force
    expectInside(t, "table");
}

TEST_F(ProfileSection, DiagramLabelsTheForcesAndDrawsTheAllowableDashed) {
    const Canvas d = forceDiagram(app.g, app.fmt, kSectionWidth, kDiagramHeight);
    for (const char* s : {"49,16 kN", "44,12 kN", "29,74 kN", "21,64 kN", "4,91 kN",
                          "DSC = 452,34 kN", "Odległość od punktu wejścia F [m]", "Siła [kN]"})
        EXPECT_TRUE(hasText(d, s)) << s;
    for (const char* s : {"F", "E", "D", "C", "B", "A"})
        EXPECT_TRUE(hasText(d, s)) << s;
    // A dashed horizontal line across the plot (the allowable force) above the force line.
    bool dashed = false, dscLine = false;
    int x = 0, y = 0;
    for (const CanvasOp& op : d.ops) {
        if (op.kind == CanvasOp::PenStyle) dashed = op.value != 0;
        if (op.kind == CanvasOp::MoveTo) x = op.x, y = op.y;
        if (op.kind == CanvasOp::LineTo && dashed && op.y == y && op.x - x > 400) dscLine = true;
    }
    EXPECT_TRUE(dscLine);
    expectInside(d, "diagram");
}

TEST_F(ProfileSection, ProfileUnderItsScaleBarStatesTheScaleOfWhatIsDrawn) {
    const Canvas c = profileWithScale(app, kSectionWidth);
    EXPECT_EQ(c.width, kSectionWidth);
    // 633 px across: (633 - 144) / 162.741 m = 3.0048 px/m, a design pixel being 25.4/96 mm:
    // 1 m is 0.795 mm on paper.
    EXPECT_TRUE(hasText(c, "Skala 1:1258 w poziomie i w pionie, przewyższenie pionowe 1×."));
    EXPECT_TRUE(hasText(c, "Odcinek DC (L3 = 37,3 m) narysowany umownie, poza skalą."));
    for (const char* s : {"L = 200,0 m,  L1 = 20,0 m,  L2 = 64,5 m,  L3 = 37,3 m,  L4 = 53,2 m,  "
                          "L5 = 25,0 m,  HC = 12,0 m,  HD = 10,0 m,",
                          "kąt wyjścia 13,0°,  kąt wejścia 11,0°,  promień łuku CB 286,8 m,  "
                          "promień łuku ED 278,9 m."})
        EXPECT_TRUE(hasText(c, s)) << s;
    // Four steps of 10 m (120 px, the longest round bar within 180 px).
    for (const char* s : {"0", "10", "20", "30", "40 m"})
        EXPECT_TRUE(hasText(c, s)) << s;
    // The window's picture is inside it: its levels and points.
    for (const char* s : {"Poziom wejścia", "Poziom wyjścia", "Punkt wejścia", "L3", "HC"})
        EXPECT_TRUE(hasText(c, s)) << s;
    EXPECT_TRUE(hasText(c, "Stan trajektorii: Trajektoria prawidłowa!"));
    expectInside(c, "profile");
}

TEST_F(ProfileSection, ProfileShowsTheObstaclesAsTheWindowDoes) {
    app.Przeszkody.add(8.0, 50.0); // 8 m below the entry level, 50 m from F
    const Canvas c = profileWithScale(app, kSectionWidth);
    // The window's picture at the profile's own width, moved under the section's heading.
    const Canvas window = paintProfile(app.g, app.Przeszkody, kSectionWidth);
    size_t crosses = 0;
    bool red = false;
    for (const CanvasOp& op : c.ops) {
        if (op.kind == CanvasOp::PenColor) red = op.color == Rgb{255, 0, 0};
        if (op.kind == CanvasOp::LineTo && red) ++crosses;
    }
    EXPECT_EQ(crosses, 2u); // one cross: two strokes
    // Every operation of the window's picture is there, in order, 24 px lower.
    const auto same = [](CanvasOp mine, CanvasOp theirs) {
        if (theirs.kind == CanvasOp::MoveTo || theirs.kind == CanvasOp::LineTo ||
            theirs.kind == CanvasOp::TextOut || theirs.kind == CanvasOp::FillRect) {
            theirs.y += 24;
            theirs.y2 += theirs.kind == CanvasOp::FillRect ? 24 : 0;
        }
        return mine.kind == theirs.kind && mine.x == theirs.x && mine.y == theirs.y &&
               mine.x2 == theirs.x2 && mine.y2 == theirs.y2 && mine.value == theirs.value &&
               mine.color == theirs.color && mine.text == theirs.text;
    };
    size_t windowOps = 0;
    for (size_t i = 0; i < c.ops.size() && windowOps < window.ops.size(); ++i)
        if (same(c.ops[i], window.ops[windowOps])) ++windowOps;
    EXPECT_EQ(windowOps, window.ops.size());
}

TEST_F(ProfileSection, ADeepShortCrossingIsDrawnNarrowerToKeepItsHeight) {
    app.w.LE_Traj_L.text = "60";
    app.w.LE_prostyL1.text = "2";
    app.w.LE_prostyL5.text = "2";
    app.w.LE_Traj_Hwe.text = "40";
    app.w.LE_Traj_Hwy.text = "40";
    app.w.LE_Traj_alfa.text = "35";
    app.w.LE_Traj_beta.text = "35";
    RysujTraj(app);
    const Canvas c = profileWithScale(app, kSectionWidth);
    EXPECT_EQ(c.width, kSectionWidth);
    EXPECT_LE(c.height, kMaxProfileHeight + 140);
    expectInside(c, "deep profile");
}

// Geometries no engineer would sign still give pictures inside their frames.
TEST(ProfileSectionDegenerate, InconsistentGeometriesStayInsideTheirPictures) {
    struct Case {
        const char* what;
        const char *L, *Hwe, *Hwy, *L1;
    } cases[] = {
        {"L = 0", "0", "12", "10", "20"},
        {"HC = 0", "200", "0", "10", "20"},
        {"HC = HD = 0", "200", "0", "0", "20"},
        {"L1 = 0", "200", "12", "10", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        App app;
        app.w.LE_Traj_L.text = c.L;
        app.w.LE_Traj_Hwe.text = c.Hwe;
        app.w.LE_Traj_Hwy.text = c.Hwy;
        app.w.LE_prostyL1.text = c.L1;
        try {
            RysujTraj(app);
        } catch (const std::exception&) {
            // A recomputation that stops leaves the values it had; the pictures use them.
        }
        // The window's routine may draw an inconsistent profile past its picture's edges (the
        // report clips a drawing to its box); its size stays that of a page's picture.
        const Canvas profile = profileWithScale(app, kSectionWidth);
        EXPECT_EQ(profile.width, kSectionWidth);
        EXPECT_GT(profile.height, 24 + 44);
        EXPECT_LE(profile.height, kMaxProfileHeight + 140);
        expectInside(forceDiagram(app.g, app.fmt, kSectionWidth, kDiagramHeight), "diagram");
        expectInside(pointsTable(app.g, app.fmt, kSectionWidth), "table");
    }
    // Values that are no numbers at all are left out.
    App app;
    app.g.Tf = app.g.Te = NAN;
    app.g.L5 = INFINITY;
    app.g.DSC = -INFINITY;
    const Canvas d = forceDiagram(app.g, app.fmt, kSectionWidth, kDiagramHeight);
    expectInside(d, "diagram of no numbers");
    for (const std::string& t : texts(d)) {
        EXPECT_EQ(t.find("NAN"), std::string::npos) << t;
        EXPECT_EQ(t.find("INF"), std::string::npos) << t;
    }
}

TEST(ProfileSectionObjects, ComeAfterEverythingElseOnlyWhenTicked) {
    App app;
    RysujTraj(app);
    const std::vector<ReportObject> parts = reportObjects(app.w);
    ASSERT_EQ(reportObjects(app).size(), parts.size()); // the start state: unticked
    app.w.CB_ProfilSily.checked = true;
    const std::vector<ReportObject> all = reportObjects(app);
    ASSERT_EQ(all.size(), parts.size() + 4);
    double bottom = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        EXPECT_EQ(all[i].name, parts[i].name);
        EXPECT_EQ(all[i].top, parts[i].top);
        bottom = std::max(bottom, parts[i].top + parts[i].height);
    }
    const ReportObject& title = all[parts.size()];
    EXPECT_EQ(title.name, "KretosText17");
    EXPECT_EQ(title.text, "Profil przewiertu i siła instalacyjna");
    EXPECT_TRUE(title.startsPage);
    EXPECT_EQ(title.top, bottom);
    const char* names[] = {"KretosDrawing18", "KretosDrawing19", "KretosDrawing20"};
    double top = title.top + title.height;
    for (int i = 0; i < 3; ++i) {
        const ReportObject& d = all[parts.size() + 1 + i];
        EXPECT_EQ(d.name, names[i]);
        EXPECT_EQ(d.kind, ReportObject::Drawing);
        EXPECT_FALSE(d.startsPage);
        EXPECT_GE(d.top, top);
        EXPECT_EQ(d.width, d.drawing.width);
        EXPECT_EQ(d.height, d.drawing.height);
        EXPECT_LE(d.width, 633.7);
        top = d.top + d.height;
    }
}

TEST(ChartScale, RoundStepsAndAxes) {
    EXPECT_EQ(niceStepUp(13), 20);
    EXPECT_EQ(niceStepUp(0.3), 0.5);
    EXPECT_EQ(niceStepUp(50), 50);
    EXPECT_EQ(niceStepDown(14.95), 10);
    EXPECT_EQ(niceStepDown(4.99), 2);
    EXPECT_EQ(niceStepDown(0), 1);
    const AxisTicks a = axisTicks(0, 488.5, 6);
    EXPECT_EQ(a.step, 100);
    EXPECT_EQ(a.first, 0);
    EXPECT_EQ(a.last, 500);
    const AxisTicks b = axisTicks(-2.04, 38.4, 6);
    EXPECT_EQ(b.step, 10);
    EXPECT_EQ(b.first, -10);
    EXPECT_EQ(b.last, 40);
    const AxisTicks one = axisTicks(0, 0, 6);
    EXPECT_GT(one.last, one.first);
    const AxisTicks none = axisTicks(NAN, 1, 6);
    EXPECT_GT(none.last, none.first);
}

} // namespace
} // namespace kretos
