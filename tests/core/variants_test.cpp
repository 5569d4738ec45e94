// Design variants side by side: each column is what the window shows after the user's own steps,
// the most favourable values are marked by their rules, a stopped variant leaves the others
// alone, and a set file reopens whole after its projects have moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "app/app.h"
#include "project/project_writer.h"
#include "project_test_util.h"
#include "stress/allowable_bending.h"
#include "stress/stress_analysis.h"
#include "test_support.h"
#include "trajectory/trajectory.h"
#include "variants/variant_set.h"
#include "variants/variants.h"

namespace kretos {
namespace {

using Texts = std::vector<std::pair<Control WindowState::*, std::string>>;
using W = WindowState;

// The initial window with some texts changed, as a variant.
Variant variantWith(const std::string& name, const Texts& texts, int ballast = 0) {
    App app;
    for (const auto& [field, text] : texts)
        (app.w.*field).text = text;
    app.w.CB_balast.itemIndex = ballast;
    return variantFromWindow(app, name);
}

const ComparisonRow& rowOf(const Comparison& c, const std::string& key) {
    const auto it = std::find_if(c.rows.begin(), c.rows.end(),
                                 [&](const ComparisonRow& r) { return r.key == key; });
    EXPECT_NE(it, c.rows.end()) << key;
    return it != c.rows.end() ? *it : c.rows.front();
}

bool hasRow(const Comparison& c, const std::string& key) {
    return std::any_of(c.rows.begin(), c.rows.end(),
                       [&](const ComparisonRow& r) { return r.key == key; });
}

// The user's own steps on the window: "OBLICZ" on the pipe page, leaving it, the trajectory,
// the stress page shown (cover proposed unless typed), its "OBLICZ".
void computeAsUser(App& app) {
    B_Obl_DNZClick(app);
    TabRurociagExit(app);
    RysujTraj(app);
    TS_AnalizaNaprezenShow(app);
    RysujTraj(app);
    B_OblNaprClick(app);
}

TEST(Variants, EachColumnIsWhatTheWindowShows) {
    // Three real-looking variants of one river crossing: the base, a deeper bottom with a
    // cover the designer typed, and a thicker ballasted pipe on the DCA radius.
    struct Case {
        Texts texts;
        int ballast;
        bool ownCover;
    } cases[] = {
        {{{&W::LE_Dz, "323,9"}, {&W::LE_GrS, "7,1"}, {&W::LE_Traj_L, "260,0"}}, 0, false},
        {{{&W::LE_Dz, "323,9"},
          {&W::LE_GrS, "7,1"},
          {&W::LE_Traj_L, "260,0"},
          {&W::LE_Traj_Hwe, "15,0"},
          {&W::LE_Traj_Hwy, "14,0"},
          {&W::LE_WysokGrunt, "6,5"}},
         0,
         true},
        {{{&W::LE_Dz, "323,9"},
          {&W::LE_GrS, "10,0"},
          {&W::LE_Traj_L, "300,0"},
          {&W::LE_Traj_alfa, "10,0"}},
         1,
         false},
    };
    std::vector<Variant> variants;
    std::vector<std::unique_ptr<App>> windows;
    for (const Case& c : cases) {
        auto app = std::make_unique<App>();
        for (const auto& [field, text] : c.texts)
            (app->w.*field).text = text;
        app->w.CB_balast.itemIndex = c.ballast;
        app->g.przykGRecznie = c.ownCover ? 1 : 0;
        variants.push_back(variantFromWindow(*app, "W" + std::to_string(variants.size() + 1)));
        computeAsUser(*app);
        windows.push_back(std::move(app));
    }
    const Comparison comparison = compareVariants(variants, FormatSettings{});
    const std::pair<const char*, Control W::*> fields[] = {{"L", &W::LE_Traj_L},
                                                           {"L1", &W::LE_prostyL1},
                                                           {"L2", &W::LE_Traj_L2},
                                                           {"L3", &W::LE_Traj_L3},
                                                           {"L4", &W::LE_Traj_L4},
                                                           {"L5", &W::LE_prostyL5},
                                                           {"pgwe", &W::LE_Traj_Rwe},
                                                           {"pgwy", &W::LE_Traj_Rwy},
                                                           {"mpg", &W::LE_Traj_MinR},
                                                           {"Tf", &W::LE_SilaCiagn},
                                                           {"DSC", &W::LE_DopSilaCiagn},
                                                           {"przykrycie", &W::LE_WysokGrunt},
                                                           {"stan_trajektorii", &W::LE_Traj_Status},
                                                           {"stan_naprezen", &W::LE_Naprez_Status}};
    for (size_t v = 0; v < variants.size(); ++v) {
        const App& window = *windows[v];
        ASSERT_FALSE(comparison.outcomes[v].stopped) << *comparison.outcomes[v].stopped;
        for (const auto& [key, field] : fields)
            EXPECT_EQ(rowOf(comparison, key).texts[v], (window.w.*field).text)
                << "variant " << v << ", " << key;
        const Control* rz[] = {&window.w.LE_NaprLaczRZB, &window.w.LE_NaprLaczRZC,
                               &window.w.LE_NaprLaczRZD, &window.w.LE_NaprLaczRZE};
        const Control* rzo[] = {&window.w.LE_NaprLaczRZOB, &window.w.LE_NaprLaczRZOC,
                                &window.w.LE_NaprLaczRZOD, &window.w.LE_NaprLaczRZOE};
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(
                rowOf(comparison, std::string("kryterium_") + "BCDE"[p]).texts[v],
                formatNumber(std::max(window.num(*rz[p]), window.num(*rzo[p])), 4, window.fmt));
        // Along the axis: arcs and DC, then with the straights BA and FE.
        const Globals& g = window.g;
        EXPECT_NEAR(comparison.outcomes[v].bore, g.lCB + g.L3 + g.lED, 1e-9);
        EXPECT_NEAR(comparison.outcomes[v].pipe, g.lBA + g.lCB + g.L3 + g.lED + g.lFE, 1e-9);
        EXPECT_EQ(rowOf(comparison, "Tf/DSC").texts[v], formatNumber(g.Tf / g.DSC, 3, window.fmt));
    }
    // The typed cover stays; the others are proposed from each variant's own profile.
    EXPECT_EQ(rowOf(comparison, "przykrycie").texts[1], "6,5");
    // The inputs that differ, named by their captions; the same ones are left out.
    EXPECT_EQ(rowOf(comparison, "input:LE_GrS").name, "Grubość ścianki rury [mm]");
    EXPECT_EQ(rowOf(comparison, "input:CB_balast").texts,
              (std::vector<std::string>{"nie", "nie", "tak"}));
    EXPECT_FALSE(hasRow(comparison, "input:LE_Dz"));
    EXPECT_FALSE(hasRow(comparison, "najmniejsze_przykrycie")); // no ground data
}

TEST(Variants, MostFavourableMarksFollowTheirRules) {
    const Variant base = variantWith("Podstawowy", {});
    const Variant thick = variantWith("Grubsza ścianka", {{&W::LE_GrS, "8,0"}});
    const Variant deep =
        variantWith("Głębszy", {{&W::LE_Traj_Hwe, "16,0"}, {&W::LE_Traj_Hwy, "14,0"}});
    // The thickest wall of all, but with a Poisson ratio no steel has: no verdict, no mark.
    const Variant impossible =
        variantWith("Niemożliwy", {{&W::LE_GrS, "12,0"}, {&W::LE_WspPoissona, "0,7"}});
    const Comparison c = compareVariants({base, thick, deep, impossible}, FormatSettings{});
    ASSERT_TRUE(c.outcomes[3].verdicts.impossible);

    struct Case {
        const char* key;
        ComparisonRow::Better rule;
    } cases[] = {
        {"Tf", ComparisonRow::Better::Lowest},     {"DSC", ComparisonRow::Better::Highest},
        {"Tf/DSC", ComparisonRow::Better::Lowest}, {"kryterium_C", ComparisonRow::Better::Lowest},
        {"rura", ComparisonRow::Better::Lowest},   {"przykrycie", ComparisonRow::Better::Highest},
        {"pgwe", ComparisonRow::Better::Highest}};
    for (const Case& k : cases) {
        const ComparisonRow& row = rowOf(c, k.key);
        EXPECT_EQ(row.better, k.rule) << k.key;
        // The expected winner among the three variants with a verdict.
        int expected = 0;
        for (int i = 1; i < 3; ++i) {
            const bool better = k.rule == ComparisonRow::Better::Lowest
                                    ? row.numbers[i] < row.numbers[expected]
                                    : row.numbers[i] > row.numbers[expected];
            if (better) expected = i;
        }
        EXPECT_EQ(row.best, expected) << k.key;
        EXPECT_NE(betterRule(row).find(k.rule == ComparisonRow::Better::Lowest ? "najmniejsza"
                                                                               : "największa"),
                  std::string::npos)
            << k.key;
    }
    // The thicker wall carries more force; the deeper profile needs the longest pipe, so the
    // shortest pipe is one of the other two.
    EXPECT_EQ(rowOf(c, "DSC").best, 1);
    EXPECT_NE(rowOf(c, "rura").best, 2);
    // Rows without a rule have no mark and no tool tip rule.
    EXPECT_EQ(rowOf(c, "L2").best, -1);
    EXPECT_EQ(betterRule(rowOf(c, "L2")), "");

    // Equal values everywhere: nothing to choose, nothing marked, no difference.
    const Comparison same = compareVariants({base, base}, FormatSettings{});
    for (const ComparisonRow& row : same.rows) {
        EXPECT_EQ(row.best, -1) << row.key;
        EXPECT_FALSE(row.differs) << row.key;
        EXPECT_NE(row.group, comparisonGroups()[0]) << row.key; // no input differs
    }
}

TEST(Variants, AStoppedVariantShowsItsErrorAndLeavesTheOthersAlone) {
    const Variant good = variantWith("Dobry", {});
    const Variant other = variantWith("Inny", {{&W::LE_GrS, "7,1"}});
    struct Case {
        Variant bad;
        std::string message;
    } cases[] = {
        {variantWith("Zła liczba", {{&W::LE_Dz, "abc"}}), "\"abc\" is an invalid float."},
        {variantWith("Zero", {{&W::LE_WspBezpiecz, "0"}}), "Floating point division by zero."},
    };
    const Comparison alone = compareVariants({good, other}, FormatSettings{});
    for (const Case& k : cases) {
        const Comparison c = compareVariants({good, k.bad, other}, FormatSettings{});
        ASSERT_TRUE(c.outcomes[1].stopped);
        EXPECT_EQ(*c.outcomes[1].stopped, k.message);
        EXPECT_EQ(rowOf(c, "stan_trajektorii").texts[1], "Obliczenia przerwane: " + k.message);
        EXPECT_EQ(rowOf(c, "stan_naprezen").texts[1], "Obliczenia przerwane: " + k.message);
        EXPECT_TRUE(c.outcomes[1].axis.empty());
        for (const ComparisonRow& row : c.rows) {
            if (row.numeric) {
                EXPECT_EQ(row.texts[1], "") << row.key;
            }
            EXPECT_NE(row.best, 1) << row.key;
            if (row.group == comparisonGroups()[0]) continue;
            // The good variants' columns are what they are without the stopped one.
            const ComparisonRow& before = rowOf(alone, row.key);
            EXPECT_EQ(row.texts[0], before.texts[0]) << row.key;
            EXPECT_EQ(row.texts[2], before.texts[1]) << row.key;
        }
    }
}

TEST(Variants, TheReportBoxNeedsTwoVariants) {
    App app;
    EXPECT_FALSE(app.w.CB_PorownanieWariantow.enabled);
    EXPECT_EQ(app.w.CB_PorownanieWariantow.text, "Porównanie wariantów");
    app.variants.variants.push_back(variantFromWindow(app, app.variants.nextDefaultName()));
    app.variants.variants.push_back(variantFromWindow(app, app.variants.nextDefaultName()));
    EXPECT_EQ(app.variants.variants[1].name, "Wariant 2");
    updateComparisonBox(app);
    EXPECT_TRUE(app.w.CB_PorownanieWariantow.enabled);
    EXPECT_EQ(app.w.CB_PorownanieWariantow.hint, kComparisonBoxHint);
    app.w.CB_PorownanieWariantow.checked = true;
    app.variants.variants.pop_back();
    updateComparisonBox(app);
    EXPECT_FALSE(app.w.CB_PorownanieWariantow.enabled);
    EXPECT_FALSE(app.w.CB_PorownanieWariantow.checked);
    EXPECT_NE(app.w.CB_PorownanieWariantow.hint.find("co najmniej dwóch wariantów"),
              std::string::npos);
}

TEST(Variants, CsvFollowsTheSensitivityConventions) {
    const Comparison c =
        compareVariants({variantWith("A; pierwszy", {}), variantWith("B", {{&W::LE_GrS, "7,1"}})},
                        FormatSettings{",", ""});
    const std::string csv = comparisonCsv(c, FormatSettings{",", ""});
    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u);
    const std::string header = csv.substr(3, csv.find("\r\n") - 3);
    EXPECT_EQ(header,
              "Grupa;Wielkość;Jednostka;\"A; pierwszy\";B;Najkorzystniejszy wariant;Różnice");
    EXPECT_NE(csv.find("\r\nSiła instalacyjna;Tf/DSC;-;0,"), std::string::npos);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), static_cast<long>(c.rows.size()) + 1);
    EXPECT_EQ(csv.find("\n\n"), std::string::npos);
}

TEST(VariantSet, RelativePaths) {
    struct Case {
        const char* folder;
        const char* file;
        const char* relative;
    } cases[] = {
        {"/dom/jan/zestawy/", "/dom/jan/projekty/most.krt", "../projekty/most.krt"},
        {"/dom/jan/", "/dom/jan/most.krt", "most.krt"},
        {"C:\\Projekty\\Zestawy\\", "C:\\Projekty\\rzeka.krt", "../rzeka.krt"},
        {"C:\\Projekty\\", "D:\\Inne\\rzeka.krt", "D:\\Inne\\rzeka.krt"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(relativePath(k.folder, k.file), k.relative) << k.file;
        if (std::string(k.relative) != k.file) {
            std::string back = resolvePath(k.folder, k.relative);
            std::string expected = k.file;
            std::replace(expected.begin(), expected.end(), '\\', '/');
            EXPECT_EQ(back, expected) << k.file;
        }
    }
}

TEST(VariantSet, ReopensAfterItsProjectsMoved) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.path() / "projekty");
    std::filesystem::create_directories(dir.path() / "zestawy");
    // Two projects saved by the program, and the window's own state as a third variant.
    std::vector<Variant> variants;
    const std::pair<const char*, Texts> projects[] = {
        {"projekty/Płytszy wariant.krt", {{&W::LE_Traj_Hwe, "9,0"}, {&W::LE_Traj_Hwy, "8,0"}}},
        {"projekty/Głębszy.krt", {{&W::LE_Traj_Hwe, "16,0"}, {&W::LE_WysokGrunt, "7,0"}}},
    };
    for (const auto& [name, texts] : projects) {
        App app;
        for (const auto& [field, text] : texts)
            (app.w.*field).text = text;
        ASSERT_EQ(saveProjectFile(app, dir.file(name)), SaveResult::Saved);
        std::string error;
        std::optional<Variant> v = variantFromFile(dir.file(name), &error);
        ASSERT_TRUE(v) << error;
        variants.push_back(std::move(*v));
    }
    EXPECT_EQ(variants[0].name, "Płytszy wariant");
    variants.push_back(variantWith("Z okna", {{&W::LE_GrS, "7,1"}}));
    const Comparison before = compareVariants(variants, FormatSettings{});

    const std::string setPath = dir.file("zestawy/porównanie.kwz");
    const std::string text = variantSetText(variants, setPath);
    EXPECT_NE(text.find("plik\t../projekty/Głębszy.krt\r\n"), std::string::npos);
    test::writeBytes(setPath, text);
    // The projects move away (and one is gone): the set still holds every input.
    std::filesystem::rename(dir.path() / "projekty", dir.path() / "archiwum");
    std::filesystem::remove(dir.path() / "archiwum" / test::utf8Path("Głębszy.krt"));

    std::string error;
    const auto reopened = readVariantSet(setPath, &error);
    ASSERT_TRUE(reopened) << error;
    ASSERT_EQ(reopened->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ((*reopened)[i].name, variants[i].name);
        EXPECT_TRUE(test::sameProject((*reopened)[i].inputs, variants[i].inputs));
    }
    // The same file, whichever separators the system's paths use.
    EXPECT_EQ(test::utf8Path((*reopened)[1].file).lexically_normal(),
              test::utf8Path(dir.file("projekty/Głębszy.krt")).lexically_normal());
    EXPECT_EQ((*reopened)[2].file, "");
    const Comparison after = compareVariants(*reopened, FormatSettings{});
    ASSERT_EQ(after.rows.size(), before.rows.size());
    for (size_t r = 0; r < after.rows.size(); ++r)
        EXPECT_EQ(after.rows[r].texts, before.rows[r].texts) << after.rows[r].key;

    // What is no set file is refused with a message naming it; nothing half-read is returned.
    for (const std::string& bad : {std::string("KRETOS\r\n"), text.substr(0, text.size() / 2),
                                   std::string("KRETOS zestaw wariantów 1\r\nwariant\tA\r\n")}) {
        test::writeBytes(setPath, bad);
        EXPECT_FALSE(readVariantSet(setPath, &error));
        EXPECT_NE(error.find("zestaw wariantów"), std::string::npos) << error;
        EXPECT_NE(error.find(setPath), std::string::npos) << error;
    }
    EXPECT_FALSE(readVariantSet(dir.file("brak.kwz"), &error));
    EXPECT_TRUE(error.starts_with("Błąd otwarcia pliku! " + dir.file("brak.kwz") +
                                  "\nNie można otworzyć pliku \"" + dir.file("brak.kwz") + "\": "))
        << error;
}

} // namespace
} // namespace kretos

namespace kretos {
namespace {

// A name holding a lone carriage return or a tab (a set file edited by hand) reads as the blanks
// it is written back with: saving and reopening gives the same set (found by the set's fuzzer).
TEST(VariantSet, ANameWithAStrayCarriageReturnReadsAsItIsWritten) {
    std::vector<Variant> one = {variantFromWindow(App{}, "A")};
    std::string text = variantSetText(one, "/zestawy/a.kwz");
    const std::string line = "wariant\tA\r\n";
    ASSERT_NE(text.find(line), std::string::npos);
    text.replace(text.find(line), line.size(), "wariant\tZ terenem\r\x95\tB\r\n");
    std::string error;
    const auto read = parseVariantSet(text, "/zestawy/a.kwz", &error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ((*read)[0].name, "Z terenem \x95 B");
    const auto again = parseVariantSet(variantSetText(*read, "/zestawy/a.kwz"), "/zestawy/a.kwz",
                                       &error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ((*again)[0].name, (*read)[0].name);
}

// With ground data each variant's smallest cover over the survey is a row of its own: the
// crown (axis + D/2, D 173,1 mm) under flat ground at the entry level, surveyed at 50 and 150 m,
// is lowest at 150 m on the arc CB, 7,9152 - 0,0866 = 7,83 m below the ground.
TEST(Variants, TheSmallestCoverOverTheSurveyedGround) {
    auto withSite = [](const std::string& name, const char* hwy) {
        App app;
        app.w.LE_Traj_Hwy.text = hwy;
        app.site.survey = {{50, 0}, {150, 0}};
        return variantFromWindow(app, name);
    };
    const Comparison c = compareVariants({withSite("Płytszy", "10,0"), withSite("Głębszy", "12,0")},
                                         FormatSettings{});
    ASSERT_TRUE(hasRow(c, "najmniejsze_przykrycie"));
    const ComparisonRow& row = rowOf(c, "najmniejsze_przykrycie");
    // At 50 m, on the arc ED where the axis falls at 7,3 degrees: the crown stands
    // 0,1731 / (2 cos 7,3) above it, 0,7 mm more than half the diameter.
    EXPECT_NEAR(row.numbers[0], 7.8280, 0.0005);
    EXPECT_GT(row.numbers[1], row.numbers[0]);
    EXPECT_EQ(row.best, 1); // the larger cover
}

} // namespace
} // namespace kretos
