// The table of analyses and the report's sections: what the panel, the report, the project
// file and kretos-batch read from it must agree with the window's own controls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "analyses/analyses.h"
#include "app/app.h"
#include "project/project_blocks.h"
#include "report/report_sections.h"

namespace kretos {
namespace {

std::string joined(const std::vector<std::string>& words) {
    std::string out;
    for (const std::string& w : words)
        out += (out.empty() ? "" : ",") + w;
    return out;
}

// The check boxes inside "Wybierz składowe raportu", in window order.
std::vector<std::string> panelCheckBoxes(const WindowState& w) {
    std::vector<std::string> names;
    bool inBox = false;
    for (const Control* c : w.all()) {
        if (c == &w.GB_SkladoweRaportu) inBox = true;
        if (c == &w.B_ZatwierdzSkladRap) break;
        if (inBox && c->kind == ControlKind::CheckBox) names.push_back(c->name);
    }
    return names;
}

TEST(ReportSectionRows, EveryCheckBoxOfThePanelIsARowWithItsWordCaptionAndSection) {
    const WindowState w;
    std::vector<std::string> words, boxes;
    for (const ReportSectionKind& s : reportSections()) {
        const Control& box = w.*s.checkBox;
        words.emplace_back(s.batchName);
        boxes.push_back(box.name);
        EXPECT_EQ(box.kind, ControlKind::CheckBox) << box.name;
        EXPECT_EQ(box.text, s.caption) << box.name;
        EXPECT_EQ(box.geometry.width, s.width) << box.name;
        EXPECT_EQ(box.checked, s.checkedAtStart) << box.name;
    }
    // kretos-batch --report-sections: its words and their order are the command line's.
    EXPECT_EQ(joined(words),
              "opracowanie,dane,metodyka,profil,wrazliwosc,porownanie,plan_pilota,kontrola_pilota");
    // A check box on the panel without a row would be shown and never read by the report.
    EXPECT_EQ(boxes, panelCheckBoxes(w));
    // Only the first three are laid out by the report itself; every other row brings its own.
    for (size_t i = 0; i < reportSections().size(); ++i)
        EXPECT_EQ(reportSections()[i].add != nullptr, i >= 3) << words[i];
}

TEST(ReportSectionRows, ThePanelGrowsWithItsRows) {
    const WindowState w;
    const int rows = static_cast<int>(reportSections().size());
    // Today's eight rows give the figures the panel has always had: 272 x 449, the sections'
    // box 225 high, the buttons at 406.
    ASSERT_EQ(rows, 8);
    EXPECT_EQ(w.P_SkladRaport.geometry.height, 449);
    EXPECT_EQ(w.GB_SkladoweRaportu.geometry.height, 225);
    EXPECT_EQ(w.B_GenerRaport.geometry.top, 406);
    // Every row inside the box, under the one before; the buttons under the box.
    const Geometry& box = w.GB_SkladoweRaportu.geometry;
    int below = 0;
    for (const ReportSectionKind& s : reportSections()) {
        const Geometry& g = (w.*s.checkBox).geometry;
        EXPECT_GE(g.top, below) << (w.*s.checkBox).name;
        EXPECT_LE(g.top + g.height, box.height) << (w.*s.checkBox).name;
        below = g.top + g.height;
    }
    for (const Control* button : {&w.B_ZatwierdzSkladRap, &w.B_GenerRaport}) {
        EXPECT_GE(button->geometry.top, box.top + box.height);
        EXPECT_LE(button->geometry.top + button->geometry.height, w.P_SkladRaport.geometry.height);
    }
}

TEST(Analyses, RowsAreNamedOnceAndTheirBlocksKeepTheFileOrder) {
    std::set<std::string_view> ids, options, keys;
    for (const AnalysisKind& a : analyses()) {
        EXPECT_TRUE(ids.insert(a.id).second) << a.id;
        EXPECT_EQ(findAnalysis(a.id), &a);
        for (std::string_view o : a.batchOptions) {
            EXPECT_TRUE(o.starts_with("--")) << o;
            EXPECT_TRUE(options.insert(o).second) << o;
        }
        for (std::string_view k : a.jsonKeys)
            EXPECT_TRUE(keys.insert(k).second) << k;
    }
    EXPECT_EQ(findAnalysis("nieznana"), nullptr);
    // Files written so far have "teren" before "pilot".
    std::vector<std::string_view> blocks;
    for (const BlockKind& k : blockKinds())
        blocks.push_back(k.name);
    EXPECT_EQ(blocks, (std::vector<std::string_view>{"teren", "pilot"}));
}

} // namespace
} // namespace kretos
