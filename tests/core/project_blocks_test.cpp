#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "project/project_blocks.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"

namespace kretos {
namespace {

std::string defaultProjectText() {
    App app;
    app.Przeszkody.setUp();
    return projectText(collectProject(app));
}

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

TEST(ProjectBlocks, WhatFollowsTheRecords) {
    const std::string base = defaultProjectText();
    struct Case {
        const char* tail;
        bool readable;
    } cases[] = {
        {"", true},
        // An older file with stray lines after the records read as it always was.
        {"\r\nanything\r\n", true},
        // A block of a kind this version does not know: skipped.
        {"[KRETOS przyszly]\r\n2\r\na\r\nb\r\n", true},
        {"[KRETOS przyszly]\r\n0\r\n", true},
        // A count that does not fit the file, or no count: the file is damaged.
        {"[KRETOS przyszly]\r\n3\r\na\r\n", false},
        {"[KRETOS przyszly]\r\nx\r\n", false},
        {"[KRETOS przyszly]\r\n-1\r\n", false},
    };
    for (const Case& c : cases) {
        const auto data = parseProject(base + c.tail);
        EXPECT_EQ(data.has_value(), c.readable) << c.tail;
        if (data) {
            EXPECT_TRUE(data->blocks.empty()) << c.tail;
        }
    }
}

TEST(ProjectBlocks, AProjectWithoutBlockDataKeepsItsBytes) {
    const std::string base = defaultProjectText();
    const auto data = parseProject(base);
    ASSERT_TRUE(data);
    EXPECT_EQ(projectText(*data), base);
}

} // namespace
} // namespace kretos
