// The design as data: the inputs as the steps take them (angles clamped, L rounded), one axis for
// every output that reads it (the cover check, the pilot's plan, the DXF sheet, the sensitivity
// table's design point), and a project saved without obstacles drawing none once read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/app.h"
#include "cad/profile_sheet.h"
#include "design/design.h"
#include "pilot/pilot.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "sensitivity/sensitivity.h"
#include "site/cover_check.h"

namespace kretos {
namespace {

void expectSamePoint(AxisPoint a, AxisPoint b, const char* name) {
    EXPECT_EQ(a.x, b.x) << name;
    EXPECT_EQ(a.y, b.y) << name;
}

TEST(Design, InputsGoThroughTheInputStageAndEveryOutputSeesItsAxis) {
    App app;
    app.w.LE_Traj_alfa.text = "40";    // held within 5..35 degrees
    app.w.LE_Traj_L.text = "200,04";   // rounded to 0,1 m
    app.site.entryElevation = 50.0;    // m n.p.m. of F
    app.site.survey = {{100.0, 49.0}}; // a ground line between F and A
    refreshDesign(app);
    ASSERT_TRUE(app.design);
    const Design& d = *app.design;
    ASSERT_TRUE(d.hasTrajectory()) << d.stop.value_or("");
    EXPECT_EQ(d.generation, 1u);
    EXPECT_EQ(d.values.alfa, 35.0);
    EXPECT_EQ(d.values.L, 200.0);
    EXPECT_EQ(d.axis.A.x, 200.0);
    // The window's own texts are left as typed: the design is computed on a copy.
    EXPECT_EQ(app.w.LE_Traj_alfa.text, "40");
    EXPECT_EQ(app.w.LE_Traj_L.text, "200,04");

    // The site's cover check and the pilot's plan see one axis, at F's elevation.
    const CoverReport cover = projectCover(d, app.site);
    ASSERT_TRUE(cover.valid);
    const PilotResult pilot = computePilot(app);
    ASSERT_TRUE(pilot.geometryError.empty()) << pilot.geometryError;
    const DesignAxis site = d.axisAt(50.0);
    for (const auto& [p, q, name] :
         {std::tuple{pilot.axis.F, site.F, "F"}, std::tuple{pilot.axis.D, site.D, "D"},
          std::tuple{pilot.axis.C, site.C, "C"}, std::tuple{pilot.axis.A, site.A, "A"}})
        expectSamePoint(p, q, name);
    EXPECT_EQ(cover.elevationF, 50.0);
    EXPECT_EQ(cover.elevationA, pilot.axis.A.y);
    EXPECT_EQ(pilot.plan.rows.back().x, 200.0);
    EXPECT_EQ(pilot.L, 200.0);

    // The sensitivity table's design point is the design's own force and verdicts.
    const SensitivityResult s = computeSensitivity(app, app.sensitivity);
    ASSERT_TRUE(s.error.empty()) << s.error;
    EXPECT_EQ(s.design.Tf, d.values.Tf);
    EXPECT_EQ(s.design.DSC, d.values.DSC);
    EXPECT_EQ(s.design.trajectoryStatus, statusText(d.values.trajectory));
    EXPECT_EQ(s.design.stressStatus, statusText(d.values.stress));

    refreshDesign(app);
    EXPECT_EQ(app.design->generation, 2u);
}

// Without a computed trajectory nothing is drawn or planned: the stop's own message instead.
TEST(Design, OutputsWithoutATrajectorySayWhyTheStepsStopped) {
    App app;
    app.w.LE_Traj_Hwe.text = "";
    refreshDesign(app);
    const Design& d = *app.design;
    ASSERT_FALSE(d.hasTrajectory());
    ASSERT_TRUE(d.stop);
    EXPECT_EQ(noDesignMessage(&d), *d.stop);
    EXPECT_EQ(noDesignMessage(nullptr), "Najpierw wykonaj wszystkie obliczenia!");

    CadDrawing drawing;
    EXPECT_EQ(profileSheet(d, app.Przeszkody, {}, 1, drawing), *d.stop);
    EXPECT_TRUE(drawing.entities.empty());
    const PilotResult pilot = computePilot(app);
    EXPECT_EQ(pilot.plan.error, *d.stop);
    EXPECT_TRUE(pilot.plan.rows.empty());
    EXPECT_FALSE(projectCover(d, app.site).valid);
}

size_t obstacleEntities(const CadDrawing& drawing) {
    return static_cast<size_t>(
        std::count_if(drawing.entities.begin(), drawing.entities.end(),
                      [](const CadEntity& e) { return e.layer == CadLayer::Obstacles; }));
}

// A project saved before any obstacle was entered holds the list's start entry; read back, it is
// no obstacle at F. Obstacles entered after opening it are drawn, and the file still stores the
// start entry as it was.
TEST(Design, AProjectSavedWithoutObstaclesDrawsNoneOnceReadBack) {
    App saved;
    const std::string text = projectText(collectProject(saved));
    const auto data = parseProject(text);
    ASSERT_TRUE(data);

    App opened;
    opened.Przeszkody.setUp();
    applyProject(opened, *data);
    ASSERT_EQ(opened.Przeszkody.entries().size(), 1u);
    const std::shared_ptr<const Design> design = computeDesign(opened);
    ASSERT_TRUE(design->hasTrajectory()) << design->stop.value_or("");
    CadDrawing drawing;
    ASSERT_FALSE(profileSheet(*design, opened.Przeszkody, {}, 1, drawing));
    EXPECT_EQ(obstacleEntities(drawing), 0u);

    // An obstacle entered now is appended after the start entry and drawn as one cross.
    opened.Przeszkody.add(6.0, 90.0);
    ASSERT_EQ(opened.Przeszkody.entries().size(), 2u);
    ASSERT_FALSE(profileSheet(*design, opened.Przeszkody, {}, 1, drawing));
    EXPECT_EQ(obstacleEntities(drawing), 2u); // the two strokes of one cross
    EXPECT_EQ(collectProject(opened).obstacles, opened.Przeszkody.entries());

    // An obstacle entered in a new project replaces the start entry and is drawn.
    App fresh;
    fresh.Przeszkody.add(6.0, 90.0);
    ASSERT_FALSE(profileSheet(*design, fresh.Przeszkody, {}, 1, drawing));
    EXPECT_EQ(obstacleEntities(drawing), 2u);
}

} // namespace
} // namespace kretos
