/*
 * Checks the named values that ZmienneRaport supplies to the report's placeholders, and the
 * quoting that carries their texts. The shared fixture runs the trajectory and stress computations
 * once per test; a test then alters a field or a result, fills the variables and reads them back
 * through evaluateReportExpression. Filling formats what is there and does not compute anew, so a
 * result set by hand reaches the report unchanged. Entries are added in a fixed order, which
 * decides what remains when a conversion fails midway.
 */
#include <functional>
#include <gtest/gtest.h>

#include "app/app.h"
#include "math/errors.h"
#include "report/report_variables.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"

namespace kretos {
namespace {

// The defaults fully computed: trajectory, an allowable bending stress of 200 MPa, stresses.
class ReportVariablesTest : public ::testing::Test {
protected:
    // Declared before the App that receives its address, so that it is destroyed after it.
    test::FakeDialogs dialogs;
    App app{&dialogs};
    ReportVariables vars;
    // The order matters: the allowable stress must be in its field before B_OblNaprClick computes
    // from it. Changes a test makes to the fields afterwards reach the computed results only if
    // the test runs a computation again.
    void SetUp() override {
        RysujTraj(app);
        app.w.LE_DopNapZgin.text = "200";
        TS_AnalizaNaprezenShow(app);
        B_OblNaprClick(app);
    }
    // The text a variable prints, or "<unset>".
    std::string printed(const char* name) const {
        // A variable can be missing in two ways, absent from the list or present without a value
        // like the heading, and both read as "<unset>". Tests that must tell them apart call find
        // themselves.
        const ReportVariable* v = vars.find(name);
        if (!v || !v->value) return "<unset>";
        return evaluateReportExpression(*v->value);
    }
};

// The order is compared as well as the names. mpgr is in the list because the default state has a
// radius rule chosen; with none it would not be set.
TEST_F(ReportVariablesTest, HeadingThenEveryVariableInItsOrder) {
    ZmienneRaport(app, vars);
    const std::vector<std::string> order = {
        " Zmienne", "D",      "GrS",   "grp",   "SMYS",  "E",     "poi",    "cos",    "cow",
        "cop",      "bal",    "cbal",  "jop",   "chk",   "wtrg",  "wspo",   "wspb",   "tempM",
        "tempE",    "przykG", "cobjG", "slupC", "slupW", "podcn", "cisnR",  "pojazd", "alfa",
        "beta",     "L",      "L1",    "L5",    "Hwe",   "Hwy",   "mpgr",   "mpg",    "pgwe",
        "pgwy",     "Nzmax",  "Nzdop", "L2",    "L3",    "L4",    "wypor",  "crury",  "Tb",
        "Tc",       "Td",     "Te",    "Tf",    "DSC",   "NrB",   "NrC",    "NrD",    "NrE",
        "NzB",      "NzC",    "NzD",   "NzE",   "CrB",   "CrC",   "CrD",    "CrE",    "NoB",
        "NoC",      "NoD",    "NoE",   "r+zB",  "r+zC",  "r+zD",  "r+zE",   "rzoB",   "rzoC",
        "rzoD",     "rzoE",   "DNR",   "DNZ",   "DNO",   "napT",  "sumaOb", "NoOb",   "knwyb",
        "nscOB",    "nscCW",  "dopsc", "msiw",  "mnrw",  "mnzw",  "mnow",   "mnlw",   "mnoe",
        "mnse"};
    std::vector<std::string> names;
    for (const ReportVariable& v : vars.entries)
        names.push_back(v.name);
    EXPECT_EQ(names, order);
    // The heading is an entry with a name and no value, so code that reads entries has to test the
    // value first.
    EXPECT_FALSE(vars.entries[0].value.has_value());
    for (size_t i = 1; i < vars.entries.size(); ++i)
        EXPECT_TRUE(vars.entries[i].value.has_value()) << vars.entries[i].name;
}

// The computed defaults, against the figures the trajectory and stress computations show.
TEST_F(ReportVariablesTest, ComputedDefaultsPrintAsTheWindowShowsThem) {
    // The conclusions at the end of the table follow from its figures. For msiw the force 49,16 is
    // below the allowable 452,34, and for mnzw the largest bending stress 63,92 is below 200.
    ZmienneRaport(app, vars);
    const std::pair<const char*, const char*> expected[] = {
        {"D", "173,1"},     {"poi", "0,300"},         {"bal", "nie"},      {"cbal", "nie dotyczy"},
        {"przykG", "11,9"}, {"slupC", "nie dotyczy"}, {"pojazd", "brak"},  {"alfa", "13,0"},
        {"Hwy", "10,0"},    {"mpgr", "praktyki"},     {"mpg", "200,0"},    {"Nzmax", "63,92"},
        {"Nzdop", "200"},   {"Tb", "4,91"},           {"Tc", "21,64"},     {"Td", "29,74"},
        {"Te", "44,12"},    {"Tf", "49,16"},          {"DSC", "452,34"},   {"NrC", "7,35"},
        {"NzE", "63,92"},   {"CrB", "134,64"},        {"NoD", "3,68"},     {"r+zE", "0,3770"},
        {"rzoB", "0,0767"}, {"DNR", "261,00"},        {"DNZ", "200"},      {"DNO", "109,77"},
        {"napT", "32,14"},  {"sumaOb", "226,1"},      {"NoOb", "3,49"},    {"knwyb", "109,77"},
        {"nscOB", "18,16"}, {"nscCW", "0,00"},        {"dopsc", "130,50"}, {"msiw", "TAK"},
        {"mnrw", "TAK"},    {"mnzw", "TAK"},          {"mnow", "TAK"},     {"mnlw", "TAK"},
        {"mnoe", "TAK"},    {"mnse", "TAK"},
    };
    for (const auto& [name, text] : expected)
        EXPECT_EQ(printed(name), text) << name;
    // Compared with the window's own text instead of a literal, so these stay right if the default
    // geometry changes.
    EXPECT_EQ(printed("L2"), app.w.LE_Traj_L2.text);
    EXPECT_EQ(printed("pgwe"), app.w.LE_Traj_Rwe.text);
}

TEST_F(ReportVariablesTest, ForceAboveTheAllowableFromARealRunIsNo) {
    app.w.LE_WspBezpiecz.text = "20";
    app.w.LE_Traj_L.text = "150";
    RysujTraj(app);
    // Makes sure the run really exceeded the allowable force. Without it, a change in the defaults
    // could leave the verdict below testing something else.
    ASSERT_EQ(app.w.LE_Traj_Status.text, "Siła instalacyjna większa od dopuszczalnej!");
    ZmienneRaport(app, vars);
    EXPECT_EQ(printed("msiw"), "NIE");
    // The verdict and both figures come from the new trajectory run. The stresses are still those
    // of SetUp, which this conclusion does not use.
    EXPECT_EQ(printed("Tf"), app.w.LE_SilaCiagn.text);
    EXPECT_EQ(printed("DSC"), app.w.LE_DopSilaCiagn.text);
    EXPECT_EQ(printed("L"), "150,0");
}

// One row per kind of source: what is changed after the computation, the variable, its text.
struct SourceCase {
    // Describes the row for the reader of the table; the running test is named by its index.
    const char* what;
    std::function<void(App&)> change;
    const char* name;
    const char* expected; // "<unset>" when the variable is not set
};

// The fixture is already a gtest Test, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class ReportVariableSources : public ReportVariablesTest,
                              public ::testing::WithParamInterface<SourceCase> {};

// The change comes after SetUp's computation and before the filling, so it is not overwritten by a
// computed value.
TEST_P(ReportVariableSources, PrintsItsSource) {
    GetParam().change(app);
    ZmienneRaport(app, vars);
    EXPECT_EQ(printed(GetParam().name), GetParam().expected);
}

void pick(App& app, Control& picture) {
    // Compares addresses, so exactly one button ends up checked, provided the picture belongs to
    // this same App. A control from elsewhere would leave the three unchecked.
    for (Control* c : {&app.w.RB_TerenPlaski, &app.w.RB_Nasyp, &app.w.RB_CiekWodny})
        c->checked = c == &picture;
}
// Sets the three flags independently, which allows states with two rules or none.
void radius(App& app, bool praktyki, bool nzd, bool dca) {
    app.w.RB_praktyki.checked = praktyki;
    app.w.RB_Nzd.checked = nzd;
    app.w.RB_DCA.checked = dca;
}

// Texts of fields such as LE_Dz pass through unchanged, even a trailing space, while parsed fields
// are formatted again. 12.25 becomes 12,3, where rounding halves to even would give 12,2.
const SourceCase kSources[] = {
    {"text unchanged", [](App& a) { a.w.LE_Dz.text = "173,10 "; }, "D", "173,10 "},
    {"text with a quote", [](App& a) { a.w.LE_TempMont.text = "2'0"; }, "tempM", "2'0"},
    {"result text as written", [](App& a) { a.w.LE_NaprRozcB.text = "1,7"; }, "NrB", "1,7"},
    {"parsed 0.0 with more decimals", [](App& a) { a.w.LE_Traj_alfa.text = "13,04"; }, "alfa",
     "13,0"},
    {"parsed 0.0, half away from zero", [](App& a) { a.w.LE_Traj_Hwe.text = "12.25"; }, "Hwe",
     "12,3"},
    {"parsed 0.0 minimum radius", [](App& a) { a.w.LE_Traj_MinR.text = "264,63"; }, "mpg", "264,6"},
    {"program-wide 0.00", [](App& a) { a.g.Tf = 452.344; }, "Tf", "452,34"},
    {"program-wide 0.0000", [](App& a) { a.g.wypor = 1.23456; }, "wypor", "1,2346"},
    {"buoyancy plus net weight",
     [](App& a) {
         // The sum is taken first and rounded once: 1.23456 - 0.5 = 0.73456, shown as 0,7346.
         a.g.wypor = 1.23456;
         a.g.cnetto = -0.5;
     },
     "crury", "0,7346"},
    {"Tc plus its increment",
     [](App& a) {
         // Also rounded after adding: 10.004 + 0.002 = 10.006 gives 10,01, while adding the
         // rounded parts would give 10,00.
         a.g.Tc = 10.004;
         a.g.dTdc = 0.002;
     },
     "Td", "10,01"},
    {"ballast liquid when ballasting",
     [](App& a) {
         a.w.CB_balast.itemIndex = 1;
         a.w.CB_cieczbalast.enabled = true;
         a.w.CB_cieczbalast.itemIndex = 1;
     },
     "cbal", "płuczka"},
    {"no ballast whatever the list shows",
     [](App& a) {
         // The index is the one that prints płuczka in the row above, so a disabled list must not
         // be read.
         a.w.CB_cieczbalast.enabled = false;
         a.w.CB_cieczbalast.itemIndex = 1;
     },
     "cbal", "nie dotyczy"},
    {"water column with Przeszkoda wodna", [](App& a) { pick(a, a.w.RB_CiekWodny); }, "slupC",
     "0,0"},
    {"water column entered but Nasyp",
     [](App& a) {
         // The entered 3,5 is ignored because the chosen picture decides whether the water column
         // applies.
         pick(a, a.w.RB_Nasyp);
         a.w.LE_SlupWody.text = "3,5";
     },
     "slupC", "nie dotyczy"},
    {"shear from pressure shown", [](App& a) { a.w.LE_NaprScin.text = "1,25"; }, "nscCW", "1,25"},
    {"radius from practice", [](App& a) { radius(a, true, false, false); }, "mpgr", "praktyki"},
    {"radius from bending", [](App& a) { radius(a, false, true, false); }, "mpgr",
     "dopuszczalngo naprężenia zginającego"},
    {"radius from DCA", [](App& a) { radius(a, false, false, true); }, "mpgr", "wytycznych DCA"},
    {"each test on its own: the last checked wins", [](App& a) { radius(a, true, false, true); },
     "mpgr", "wytycznych DCA"},
    {"no radius rule", [](App& a) { radius(a, false, false, false); }, "mpgr", "<unset>"},
};

// gtest test names may not hold spaces or punctuation, which the descriptions do, so the index is
// used.
INSTANTIATE_TEST_SUITE_P(Kinds, ReportVariableSources, ::testing::ValuesIn(kSources),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(ReportVariablesTest, ParsedValuesUseTheRegionalSeparator) {
    app.fmt = test::pointSettings();
    // Written with a comma although the settings use a point: reading accepts it, and only the
    // printed value follows the settings.
    app.w.LE_Traj_beta.text = "11,04";
    app.g.Tb = 4.906;
    ZmienneRaport(app, vars);
    EXPECT_EQ(printed("beta"), "11.0");
    EXPECT_EQ(printed("Tb"), "4.91");
    EXPECT_EQ(printed("nscCW"), "0,00"); // the field's own text, as the analysis wrote it
}

// The conclusions come from the analysis's results, not from the fields' texts: an emptied
// field is printed as it stands and changes no conclusion.
TEST_F(ReportVariablesTest, EmptyShearFieldPrintsZeroAndTheConclusionIsTheAnalysis) {
    // An empty field counts as zero and does not stop the report, unlike text that is not a
    // number.
    app.w.LE_NaprScin.text = "";
    EXPECT_NO_THROW(ZmienneRaport(app, vars));
    EXPECT_EQ(printed("nscCW"), "0,00");
    EXPECT_EQ(printed("mnoe"), "TAK");
    EXPECT_EQ(printed("mnse"), "TAK");
}

TEST_F(ReportVariablesTest, UnreadableTrajectoryTextStopsAndKeepsWhatWasSet) {
    app.w.LE_Traj_L.text = "abc";
    // Caught by hand rather than with EXPECT_THROW because the message is checked too.
    try {
        ZmienneRaport(app, vars);
        FAIL() << "no conversion error";
    } catch (const ConvertError& e) {
        EXPECT_STREQ(e.what(), "\"abc\" is an invalid float");
    }
    // These come before L in the filling order, so they were already set when its text failed to
    // convert.
    EXPECT_EQ(printed("alfa"), "13,0");
    EXPECT_EQ(printed("beta"), "11,0");
    EXPECT_EQ(printed("pojazd"), "brak");
    // A null result shows that these were never added, which is stricter than having no value.
    for (const char* unset : {"L", "L1", "mpgr", "Tf", "msiw"})
        EXPECT_EQ(vars.find(unset), nullptr) << unset;
}

TEST_F(ReportVariablesTest, EmptyCriterionFieldLeavesTheCombinedConclusionToTheAnalysis) {
    app.w.LE_NaprLaczRZOC.text = "";
    EXPECT_NO_THROW(ZmienneRaport(app, vars));
    EXPECT_EQ(printed("mnow"), "TAK");
    EXPECT_EQ(printed("mnlw"), "TAK");
}

TEST_F(ReportVariablesTest, TemplateEntriesAreReplacedInPlaceAndNewOnesAppended) {
    // D and mpgr share names with variables of the program; inna does not and has to survive
    // untouched.
    vars.entries = {{" Szablon", std::nullopt},
                    {"D", quoteReportText("stare")},
                    {"mpgr", quoteReportText("nie wybrano")},
                    {"inna", quoteReportText("zostaje")}};
    // With no rule chosen the filling does not write mpgr at all, so it cannot clear the
    // template's text either.
    radius(app, false, false, false);
    ZmienneRaport(app, vars);
    // Guards the fixed indexes below.
    ASSERT_GT(vars.entries.size(), 5u);
    EXPECT_EQ(vars.entries[1].name, "D");
    EXPECT_EQ(printed("D"), "173,1");
    EXPECT_EQ(vars.entries[2].name, "mpgr");
    EXPECT_EQ(printed("mpgr"), "nie wybrano"); // no rule chosen: the template's text stands
    EXPECT_EQ(printed("inna"), "zostaje");
    // The template takes indexes 0 to 3, so the first new entry lands at 4. D is replaced at index
    // 1 and not repeated, which puts GrS directly after the heading at 5.
    EXPECT_EQ(vars.entries[4].name, " Zmienne");
    EXPECT_EQ(vars.entries[5].name, "GrS");
    // Filling again replaces every value; nothing is added twice.
    const size_t size = vars.entries.size();
    app.w.LE_Dz.text = "168,3";
    ZmienneRaport(app, vars);
    EXPECT_EQ(vars.entries.size(), size);
    EXPECT_EQ(printed("D"), "168,3");
}

// Quoting wraps the text in single quotes and doubles those inside, so two quotes alone become
// six. Brackets, tabs and line breaks need no treatment, and text that looks like an expression
// must come back as text.
TEST(ReportQuoting, EveryTextComesBackExactly) {
    const char* texts[] = {"",        "'",           "''",        "a'b",     "'początek",
                           "koniec'", "Źdźbło żółć", "[D] i [E]", "a\tb\nc", "' OR ''='"};
    for (const char* t : texts) {
        const std::string q = quoteReportText(t);
        // Reading the first and last character is valid even for the empty text, which becomes two
        // quotes.
        EXPECT_EQ(q.front(), '\'') << t;
        EXPECT_EQ(q.back(), '\'') << t;
        EXPECT_EQ(evaluateReportExpression(q), t) << q;
    }
    EXPECT_EQ(quoteReportText("a'b"), "'a''b'");
    EXPECT_EQ(quoteReportText(""), "''");
}

// Starting and ending with a quote is not enough. In 'a'b' and in 'a' + 'b' the inner quotes are
// not doubled, so the whole is returned as written and nothing is joined or computed. A lone quote
// cannot be both the opening and the closing one.
TEST(ReportQuoting, AnythingButOneQuotedStringStandsForItself) {
    for (const char* e : {"abc", "'", "'a'b'", "'a", "a'", "'a' + 'b'", ""})
        EXPECT_EQ(evaluateReportExpression(e), e) << e;
}

} // namespace
} // namespace kretos
