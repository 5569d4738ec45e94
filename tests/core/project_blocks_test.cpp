/*
 * Checks the named blocks that may follow the fixed records of a project text: their headers,
 * their counts, the fault messages and the keeping of blocks with an unknown name. The reading
 * tests append a tail to the text of a default project and pass the result to parseProject. The
 * open and save test goes through real files, with fake dialogs catching the messages. Its steps
 * share one App, so their order matters: open, save, change the site, save again, then open
 * another project.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "fake_dialogs.h"
#include "project/project_blocks.h"
#include "project/project_document.h"
#include "project/project_menu.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_text.h"
#include "project/project_writer.h"
#include "project_test_util.h"

namespace kretos {
namespace {

// The text of a project without site or pilot data: it ends with the last record and holds no
// block. A tail appended to it starts on a line of its own.
std::string defaultProjectText() {
    App app;
    app.Przeszkody.setUp();
    return projectText(collectProject(app));
}

// A header counts only when the whole line fits: a blank after the bracket, a capital letter, a
// blank inside the name or an empty name each give no name.
TEST(ProjectBlocks, HeaderLines) {
    EXPECT_EQ(blockHeader("teren"), "[KRETOS teren]");
    struct Case {
        const char* line;
        const char* name; // nullptr: no header
    } cases[] = {
        {"[KRETOS teren]", "teren"},  {"[KRETOS pilot]", "pilot"},
        {"[KRETOS ]", nullptr},       {"[KRETOS Teren]", nullptr},
        {"[KRETOS teren] ", nullptr}, {"KRETOS teren", nullptr},
        {"[KRETOS te ren]", nullptr}, {"", nullptr},
    };
    for (const Case& c : cases) {
        const auto name = blockName(c.line);
        if (c.name) {
            EXPECT_EQ(name.value_or("?"), c.name) << c.line;
        } else {
            EXPECT_FALSE(name) << c.line;
        }
    }
}

// A block is a header, a count line and that many lines, so count 3 with one line after it is
// refused. A tail that does not begin with a header is passed over and gives 0 blocks.
TEST(ProjectBlocks, WhatFollowsTheRecords) {
    const std::string base = defaultProjectText();
    struct Case {
        const char* tail;
        bool readable;
        std::size_t blocks; // kept, when readable
    } cases[] = {
        {"", true, 0},
        // An older file with stray lines after the records read as it always was.
        {"\r\nanything\r\n", true, 0},
        // A block of a kind this version does not know: kept.
        {"[KRETOS przyszly]\r\n2\r\na\r\nb\r\n", true, 1},
        {"[KRETOS przyszly]\r\n0\r\n", true, 1},
        // A count that does not fit the file, or no count: the file is damaged.
        {"[KRETOS przyszly]\r\n3\r\na\r\n", false, 0},
        {"[KRETOS przyszly]\r\nx\r\n", false, 0},
        {"[KRETOS przyszly]\r\n-1\r\n", false, 0},
    };
    for (const Case& c : cases) {
        const auto data = parseProject(base + c.tail);
        EXPECT_EQ(data.has_value(), c.readable) << c.tail;
        if (data) {
            EXPECT_EQ(data->blocks.size(), c.blocks) << c.tail;
        }
    }
}

// A project with site and pilot data, and what a newer version might add: a block of its own
// between the two known ones, one before them and one after them.
std::string newerProjectText() {
    App app;
    app.Przeszkody.setUp();
    app.site.survey = {{0, 100.0}, {50, 99.5}, {120, 98.25}};
    app.pilot.survey = {{0, -20.0}, {9.6, -18.5}};
    std::string text = projectText(collectProject(app));
    // Finds the first match in the text as it stands at the call, so the order of the calls
    // counts: once srodek is in, the text holds a second "[KRETOS teren]" line.
    const auto insertBefore = [&](const std::string& header, const std::string& block) {
        const std::size_t at = text.find(header);
        EXPECT_NE(at, std::string::npos) << header;
        text.insert(at, block);
    };
    insertBefore("[KRETOS teren]", "[KRETOS pierwszy]\r\n1\r\nnowe dane; 1.5\r\n");
    // The two counted lines are a copy of a known header and an empty line. They stay part of
    // srodek only if the reader goes by the count; a search for headers would take the first for
    // another teren block.
    insertBefore("[KRETOS pilot]", "[KRETOS srodek]\r\n2\r\n[KRETOS teren]\r\n\r\n");
    text += "[KRETOS ostatni]\r\n0\r\n";
    return text;
}

TEST(ProjectBlocks, BlocksOfANewerVersionAreKeptThroughOpenAndSave) {
    kretos::testing::FakeDialogs dialogs;
    test::TempDir dir;
    const std::string original = newerProjectText();
    test::writeBytes(dir.file("nowszy.krt"), original);

    App app{&dialogs};
    openProjectFile(app, dir.file("nowszy.krt"));
    ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages.front();
    EXPECT_FALSE(app.document.modified);
    EXPECT_EQ(app.site.survey.size(), 3u);
    EXPECT_EQ(app.pilot.survey.size(), 2u);
    ASSERT_TRUE(saveProject(app, dir.file("zapisany.krt")));
    EXPECT_EQ(test::readBytes(dir.file("zapisany.krt")), original);

    // The known data changed (the site removed): the others stay where they stood.
    app.site = SiteProfile{};
    // The site was assigned directly, not through the window, so the end of the event is reported
    // by hand before the modified flag is checked.
    noteEventDone(app, true);
    EXPECT_TRUE(app.document.modified);
    ASSERT_TRUE(saveProject(app, dir.file("bez_terenu.krt")));
    const std::string saved = test::readBytes(dir.file("bez_terenu.krt"));
    const auto at = [&](const char* header) { return saved.find(header); };
    EXPECT_EQ(at("[KRETOS teren]\r\n2"), std::string::npos);
    EXPECT_LT(at("[KRETOS pierwszy]"), at("[KRETOS srodek]"));
    EXPECT_LT(at("[KRETOS srodek]"), at("[KRETOS pilot]"));
    EXPECT_LT(at("[KRETOS pilot]"), at("[KRETOS ostatni]"));

    // Another project opened replaces them.
    test::writeBytes(dir.file("stary.krt"), defaultProjectText());
    // The App still carries the three unknown blocks here. The file saved next must equal a text
    // without blocks, so opening has to drop them together with the pilot data.
    openProjectFile(app, dir.file("stary.krt"));
    ASSERT_TRUE(saveProject(app, dir.file("stary2.krt")));
    EXPECT_EQ(test::readBytes(dir.file("stary2.krt")), defaultProjectText());
}

// A project that cannot be read says where and why: the block, the file's line and the fault.
TEST(ProjectBlocks, AnUnreadableFileSaysWhichLineAndWhy) {
    const std::string base = defaultProjectText();
    const std::size_t header = project::splitLines(base).size() + 1; // the block's first line
    const std::string count = std::to_string(header + 1);
    const auto line = [&](std::size_t afterCount) {
        return std::to_string(header + 1 + afterCount);
    };
    // The pilot text takes four lines, so in pilot + pilot the second header stands at header + 4,
    // the line that the repeated block message names.
    const std::string teren = "[KRETOS teren]\r\n", pilot = "[KRETOS pilot]\r\n2\r\n9.6\r\n0.5\r\n";
    struct Case {
        const char* name;
        std::string tail;
        std::string why;
    } cases[] = {
        {"negative count", teren + "-4\r\n",
         "blok [KRETOS teren], wiersz " + count + ": liczba wierszy -4 jest ujemna"},
        {"huge count", teren + "100000000000000000000\r\n",
         "blok [KRETOS teren], wiersz " + count +
             ": liczba wierszy 100000000000000000000 jest za duża"},
        {"block cut short", teren + "5\r\nrzedna_F;\r\n",
         "blok [KRETOS teren], wiersz " + count + ": liczba wierszy 5 przekracza długość pliku"},
        {"more points than the block holds",
         teren + "5\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;4\r\n0;100\r\nwymagania;0\r\n",
         "blok [KRETOS teren], wiersz " + line(3) + ": liczba punktów 4 przekracza długość bloku"},
        {"negative point count",
         teren + "4\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;-1\r\nwymagania;0\r\n",
         "blok [KRETOS teren], wiersz " + line(3) +
             ": liczba punktów nie jest liczbą całkowitą nieujemną"},
        {"huge point count",
         teren + "4\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;100000000000000000000\r\nwymagania;"
                 "0\r\n",
         "blok [KRETOS teren], wiersz " + line(3) +
             ": liczba punktów 100000000000000000000 jest za duża"},
        {"NaN",
         teren + "5\r\nrzedna_F;\r\nzwierciadlo_wody;\r\npunkty;1\r\n10;nan\r\nwymagania;0\r\n",
         "blok [KRETOS teren], wiersz " + line(4) + ": wartość nan nie jest liczbą skończoną"},
        {"repeated block", pilot + pilot,
         "blok [KRETOS pilot], wiersz " + std::to_string(header + 4) + ": blok powtórzony"},
        {"pilot tolerance", "[KRETOS pilot]\r\n2\r\n9.6\r\nabc\r\n",
         "blok [KRETOS pilot], wiersz " + line(2) + ": oczekiwano liczby z kropką dziesiętną"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(parseProject(base + c.tail, &why));
        EXPECT_EQ(why, c.why);
    }
}

// Reading and writing back must add nothing, not even an empty teren or pilot block.
TEST(ProjectBlocks, AProjectWithoutBlockDataKeepsItsBytes) {
    const std::string base = defaultProjectText();
    const auto data = parseProject(base);
    ASSERT_TRUE(data);
    EXPECT_EQ(projectText(*data), base);
}

} // namespace
} // namespace kretos
