// The sensitivity analysis: ranges, the cell at the window's own values against what the pages
// show, the rise of the pull-back force with friction, no verdict over impossible inputs, stopped
// cells and the CSV's bytes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "sensitivity/sensitivity.h"
#include "sensitivity/sensitivity_pictures.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// The user's steps on the window: "OBLICZ" on the pipe page, leaving it, the trajectory page's
// recomputation, the stress page shown and its "OBLICZ".
void computeAsTheUserDoes(App& app) {
    B_Obl_DNZClick(app);
    TabRurociagExit(app);
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    B_OblNaprClick(app);
}

// Every control's text and lines: what "untouched" means for the window.
std::vector<std::string> snapshot(const App& app) {
    std::vector<std::string> all;
    for (const Control* c : app.w.all()) {
        all.push_back(c->text);
        all.push_back(std::to_string(c->itemIndex));
    }
    return all;
}

struct DesignCase {
    const char* name;
    Texts texts;
    int ballast; // CB_balast item
    int liquid;  // CB_cieczbalast item
    SensitivitySettings settings;
};

// The columns hold the initial 14,00 kN/m3 (the default columns, 10,50 to 15,00 by 1,50, do not).
SensitivitySettings onGrid(bool otherBallast = false) {
    SensitivitySettings s;
    s.columns = {SensitivityParameter::FluidWeight, 11, 15, 1};
    s.otherBallast = otherBallast;
    return s;
}

const DesignCase kDesignCases[] = {
    {"Defaults", {}, 0, 0, onGrid(true)},
    {"BallastWater", {{"LE_WspTarcia", "0,2"}}, 1, 0, onGrid(true)},
    {"BallastFluid", {{"LE_Ciezar_ObjPluczki", "12"}}, 1, 1, onGrid()},
    {"DragRows",
     {{"LE_OporPluczki", "0,5"}},
     0,
     0,
     {{SensitivityParameter::FluidDrag, 0.1, 0.9, 0.2},
      {SensitivityParameter::Friction, 0.1, 0.5, 0.2},
      false}},
    {"FailingForce", {{"LE_WspTarcia", "0,5"}, {"LE_Traj_L", "900"}}, 0, 0, onGrid()},
};

class DesignPoint : public ::testing::TestWithParam<DesignCase> {};

// The cell at the window's values is the trajectory page's force and status and the stress
// page's verdict, to the character; the window and the program-wide values stay as they were.
TEST_P(DesignPoint, EqualsWhatThePagesShow) {
    const DesignCase& dc = GetParam();
    test::FakeDialogs dialogs;
    App app{&dialogs};
    for (const auto& [field, text] : dc.texts)
        app.w.find(field)->text = text;
    app.w.CB_balast.itemIndex = dc.ballast;
    CB_balastChange(app);
    app.w.CB_cieczbalast.itemIndex = dc.liquid;
    computeAsTheUserDoes(app);

    const std::vector<std::string> before = snapshot(app);
    const double tfBefore = app.g.Tf;
    const SensitivityResult r = computeSensitivity(app, dc.settings);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(snapshot(app), before);
    EXPECT_EQ(app.g.Tf, tfBefore);

    EXPECT_EQ(app.fmtNum(r.design.Tf, 2), app.w.LE_SilaCiagn.text);
    EXPECT_EQ(app.fmtNum(r.design.DSC, 2), app.w.LE_DopSilaCiagn.text);
    EXPECT_EQ(r.design.Tf, app.g.Tf);
    EXPECT_EQ(r.design.trajectoryStatus, app.w.LE_Traj_Status.text);
    EXPECT_EQ(r.design.stressStatus, app.w.LE_Naprez_Status.text);

    ASSERT_GE(r.currentRowIndex, 0);
    ASSERT_GE(r.currentColumnIndex, 0);
    const SensitivityCell& cell =
        r.tables[0].at(r.currentRowIndex, r.currentColumnIndex, r.columnValues.size());
    EXPECT_EQ(cell.Tf, r.design.Tf);
    EXPECT_EQ(cell.stressStatus, r.design.stressStatus);
    EXPECT_EQ(cell.mark, r.design.mark);
    EXPECT_EQ(r.tables[0].ballast, dc.ballast);
    if (dc.settings.otherBallast) {
        ASSERT_EQ(r.tables.size(), 2u);
        EXPECT_EQ(r.tables[1].ballast, 1 - dc.ballast);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DesignPoint, ::testing::ValuesIn(kDesignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The other ballast's table is what the window gives once the user switches the ballast.
TEST(Sensitivity, OtherBallastIsTheWindowSwitched) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    computeAsTheUserDoes(app);
    const SensitivityResult r = computeSensitivity(app, onGrid(true));
    ASSERT_EQ(r.tables.size(), 2u);

    App switched{&dialogs};
    switched.w.CB_balast.itemIndex = 1;
    CB_balastChange(switched);
    computeAsTheUserDoes(switched);
    const SensitivityCell& cell =
        r.tables[1].at(r.currentRowIndex, r.currentColumnIndex, r.columnValues.size());
    EXPECT_EQ(cell.Tf, switched.g.Tf);
    EXPECT_EQ(cell.stressStatus, switched.w.LE_Naprez_Status.text);
    EXPECT_NE(cell.Tf, r.design.Tf);
}

TEST(Sensitivity, ForceRisesWithFriction) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    computeAsTheUserDoes(app);
    SensitivitySettings s = onGrid(true);
    s.rows = {SensitivityParameter::Friction, 0.05, 0.8, 0.05};
    const SensitivityResult r = computeSensitivity(app, s);
    ASSERT_TRUE(r.error.empty());
    ASSERT_EQ(r.rowValues.size(), 16u);
    const size_t cols = r.columnValues.size();
    for (const SensitivityTable& t : r.tables)
        for (size_t c = 0; c < cols; ++c)
            for (size_t row = 1; row < r.rowValues.size(); ++row) {
                ASSERT_NE(t.at(row, c, cols).mark, SensitivityCell::Stopped);
                EXPECT_GT(t.at(row, c, cols).Tf, t.at(row - 1, c, cols).Tf)
                    << "ballast " << t.ballast << " column " << c << " row " << row;
            }
}

// A profile or pipe no crossing can have gets no passing mark in any cell.
TEST(Sensitivity, NoPassingMarkOverImpossibleInput) {
    struct Case {
        const char* name;
        Texts texts;
        SensitivityRange rows;
    };
    const Case cases[] = {
        // A straight BA longer than the depth allows: the arc's radius is negative.
        {"ImpossibleGeometry",
         {{"LE_prostyL1", "400"}},
         {SensitivityParameter::Friction, 0.1, 0.5, 0.1}},
        // A negative friction coefficient within the range.
        {"NegativeFriction", {}, {SensitivityParameter::Friction, -0.2, -0.1, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeDialogs dialogs;
        App app{&dialogs};
        for (const auto& [field, text] : c.texts)
            app.w.find(field)->text = text;
        try {
            computeAsTheUserDoes(app);
        } catch (const KretosError&) {
        }
        SensitivitySettings s = onGrid(true);
        s.rows = c.rows;
        const SensitivityResult r = computeSensitivity(app, s);
        ASSERT_TRUE(r.error.empty()) << r.error;
        for (const SensitivityTable& t : r.tables)
            for (const SensitivityCell& cell : t.cells) {
                EXPECT_NE(cell.mark, SensitivityCell::Pass);
                EXPECT_NE(cell.mark, SensitivityCell::NearLimit);
                EXPECT_FALSE(cell.forcePasses);
                EXPECT_FALSE(cell.stressesPass);
                EXPECT_NE(cell.stressStatus, "Prawidłowo - naprężenia mniejsze od dopuszczalnych!");
            }
    }
}

TEST(Sensitivity, UnreadableFixedValueStopsEveryCell) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    computeAsTheUserDoes(app);
    app.w.LE_OporPluczki.text = "0,3x";
    const SensitivityResult r = computeSensitivity(app, {});
    ASSERT_TRUE(r.error.empty());
    for (const SensitivityCell& cell : r.tables[0].cells) {
        EXPECT_EQ(cell.mark, SensitivityCell::Stopped);
        EXPECT_EQ(cell.stopMessage, "\"0,3x\" is an invalid float.");
    }
    EXPECT_EQ(r.design.mark, SensitivityCell::Stopped);
}

// Without the pipe page's "OBLICZ" the stress page has nothing to work with: its own message in
// the cells computed on the window's state. The design point is the design, whose steps include
// that "OBLICZ".
TEST(Sensitivity, StressesNeedThePipePageFirst) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    RysujTraj(app);
    const SensitivityResult r = computeSensitivity(app, {});
    const std::shared_ptr<const Design> design = computeDesign(app);
    EXPECT_NE(r.design.mark, SensitivityCell::Stopped);
    EXPECT_EQ(r.design.Tf, design->values.Tf);
    EXPECT_EQ(r.design.stressStatus, statusText(design->values.stress));
    EXPECT_EQ(app.fmtNum(r.design.Tf, 2), app.w.LE_SilaCiagn.text);
    EXPECT_EQ(r.currentColumnIndex, -1); // no cell of the table is the design point
    EXPECT_EQ(r.tables[0].cells[0].stopMessage,
              "Najpierw wykonaj obliczenia w panelu \"Dane wyjściowe\"");
    EXPECT_EQ(cellWord(r.tables[0].cells[0]), "bez oceny naprężeń");
    EXPECT_TRUE(dialogs.messages.empty()); // the copy's message never reaches the window
}

TEST(Sensitivity, Ranges) {
    struct Case {
        SensitivityRange range;
        size_t count;
        const char* error;
    };
    const Case cases[] = {
        {{SensitivityParameter::Friction, 0.1, 0.5, 0.1}, 5, ""},
        {{SensitivityParameter::FluidWeight, 10.5, 15, 1.5}, 4, ""},
        {{SensitivityParameter::FluidWeight, 10.5, 15.9, 1.5}, 4, ""},
        {{SensitivityParameter::Friction, 0.3, 0.3, 0.1}, 1, ""},
        {{SensitivityParameter::Friction, 0.01, 0.25, 0.01}, 25, ""},
        {{SensitivityParameter::Friction, 0.01, 0.26, 0.01},
         0,
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\" ma więcej niż 25 wartości."},
        {{SensitivityParameter::FluidDrag, 0.5, 0.4, 0.1},
         0,
         "Zakres parametru \"Jednostkowy opór płuczki [kPa]\": wartość początkowa większa od "
         "końcowej."},
        {{SensitivityParameter::Friction, 0.1, 0.5, 0},
         0,
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\": krok musi być większy od "
         "zera."},
        {{SensitivityParameter::Friction, 0.1, 0.5, -0.1},
         0,
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\": krok musi być większy od "
         "zera."},
        {{SensitivityParameter::Friction, 0, 1e300, 1e-300},
         0,
         "Zakres parametru \"Współczynnik tarcia rura-grunt [-]\" ma więcej niż 25 wartości."},
    };
    for (const Case& c : cases) {
        std::string error = "x";
        const std::vector<double> v = rangeValues(c.range, &error);
        EXPECT_EQ(v.size(), c.count) << c.range.from << ".." << c.range.to;
        EXPECT_EQ(error, c.error);
    }
    const std::vector<double> v =
        rangeValues({SensitivityParameter::Friction, 0.1, 0.5, 0.1}, nullptr);
    EXPECT_EQ(v[2], 0.3);
    EXPECT_EQ(v[4], 0.5);

    test::FakeDialogs dialogs;
    App app{&dialogs};
    SensitivitySettings same;
    same.columns.parameter = SensitivityParameter::Friction;
    EXPECT_EQ(computeSensitivity(app, same).error,
              "Wiersze i kolumny tabeli muszą dotyczyć różnych parametrów.");
}

// The ranges and the report's check box live only while the program runs: a project's bytes
// are the same whatever they are.
TEST(Sensitivity, NothingOfItReachesTheProjectFile) {
    App app;
    computeAsTheUserDoes(app);
    const std::string before = projectText(collectProject(app));
    app.sensitivity.rows = {SensitivityParameter::FluidDrag, 0.2, 0.4, 0.05};
    app.sensitivity.otherBallast = true;
    app.w.CB_AnalizaWrazliwosci.checked = true;
    computeSensitivity(app, app.sensitivity);
    EXPECT_EQ(projectText(collectProject(app)), before);
}

TEST(Sensitivity, ParameterValueTexts) {
    const FormatSettings fs;
    EXPECT_EQ(formatParameterValue(0.1, fs), "0,10");
    EXPECT_EQ(formatParameterValue(10.5, fs), "10,50");
    EXPECT_EQ(formatParameterValue(0.345, fs), "0,345");
    EXPECT_EQ(formatParameterValue(0.3, test::pointSettings()), "0.30");
    EXPECT_EQ(parameterByBatchName("ciezar_pluczki"), SensitivityParameter::FluidWeight);
    EXPECT_EQ(parameterByBatchName("opor"), SensitivityParameter::FluidDrag);
    EXPECT_FALSE(parameterByBatchName("Tarcie").has_value());
}

// The file a spreadsheet in Polish settings opens: byte-order mark, ';', decimal comma, CR LF,
// the units in the header; a text holding ';' is quoted.
TEST(Sensitivity, CsvBytes) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    computeAsTheUserDoes(app);
    SensitivitySettings s;
    s.rows = {SensitivityParameter::Friction, 0.2, 0.3, 0.1};
    s.columns = {SensitivityParameter::FluidWeight, 14, 14, 1};
    SensitivityResult r = computeSensitivity(app, s);
    ASSERT_TRUE(r.error.empty());
    // A stopped cell of its own, to show its line.
    r.tables[0].cells[1] = SensitivityCell{};
    r.tables[0].cells[1].stopMessage = "Floating point overflow; x.";

    const std::string header =
        "\xEF\xBB\xBF"
        "Współczynnik tarcia rura-grunt [-];Ciężar objętościowy płuczki [kN/m3];Balastowanie;"
        "Siła instalacyjna Tf [kN];Dopuszczalna siła instalacyjna DSC [kN];"
        "Wykorzystanie Tf/DSC [%];Największe kryterium naprężeń łączonych [-];"
        "Naprężenia instalacyjne spełnione;Stan trajektorii;Stan naprężeń\r\n";
    EXPECT_EQ(sensitivityCsv(r, app.fmt),
              header + "0,20;14,00;nie;45,30;452,34;10,0;0,3466;tak;Trajektoria prawidłowa!;"
                       "Prawidłowo - naprężenia mniejsze od dopuszczalnych!\r\n"
                       "0,30;14,00;nie;;;;;przerwane;\"Obliczenia przerwane: Floating point "
                       "overflow; x.\";\r\n");
    const std::string point = sensitivityCsv(r, test::pointSettings());
    EXPECT_NE(point.find("\r\n0.20;14.00;nie;45.30;452.34;10.0;0.3466;tak;"), std::string::npos);
}

} // namespace
} // namespace kretos

namespace kretos {
namespace {

// The chart and the table picture of degenerate tables (one value, a range error, every cell
// stopped) keep their size and draw every line inside the picture.
TEST(SensitivityPictures, DegenerateTablesStayInsideTheirPictures) {
    test::FakeDialogs dialogs;
    App app{&dialogs};
    computeAsTheUserDoes(app);
    SensitivitySettings one;
    one.rows = {SensitivityParameter::Friction, 0.3, 0.3, 0.1};
    one.columns = {SensitivityParameter::FluidWeight, 14, 14, 1};
    SensitivitySettings bad;
    bad.rows.step = 0;
    App stopped{&dialogs};
    computeAsTheUserDoes(stopped);
    stopped.w.LE_Dz.text = "x";
    const SensitivityResult results[] = {computeSensitivity(app, one), computeSensitivity(app, bad),
                                         computeSensitivity(stopped, onGrid(true))};
    for (const SensitivityResult& r : results) {
        for (size_t t = 0; t < std::max<size_t>(r.tables.size(), 1); ++t) {
            const Canvas pictures[] = {sensitivityChart(r, t, app.fmt, 640, 360),
                                       sensitivityTablePicture(r, t, app.fmt, 633, 0, 25, 0, 25)};
            for (const Canvas& c : pictures) {
                EXPECT_GT(c.width, 0);
                for (const CanvasOp& op : c.ops)
                    if (op.kind == CanvasOp::MoveTo || op.kind == CanvasOp::LineTo) {
                        EXPECT_GE(op.x, 0);
                        EXPECT_LE(op.x, c.width);
                        EXPECT_GE(op.y, 0);
                        EXPECT_LE(op.y, c.height);
                    }
            }
        }
    }
    // The error is what the chart says.
    const Canvas error = sensitivityChart(results[1], 0, app.fmt, 640, 360);
    bool said = false;
    for (const CanvasOp& op : error.ops)
        said = said || (op.kind == CanvasOp::TextOut && op.text == results[1].error);
    EXPECT_TRUE(said);
    // Every cell of the stopped project says so.
    for (const SensitivityCell& cell : results[2].tables[0].cells)
        EXPECT_EQ(cellWord(cell), "przerwane");
}

} // namespace
} // namespace kretos
