// Bracketed names in a text object.
#include <gtest/gtest.h>

#include <map>

#include "case_names.h"
#include "report_expressions.h"

namespace kretos::report {
namespace {

struct ExpressionCase {
    const char* text;
    int page, total;
    const char* expected;
};

class Expressions : public ::testing::TestWithParam<ExpressionCase> {};

// The text between the delimiters is looked up whole as a name, so "r+zB" is a key of the map and
// not a sum to work out.
TEST_P(Expressions, Expand) {
    const std::map<QString, QString> vars = {
        {"D", "508,0"}, {"r+zB", "0,1234"}, {"q", "it's [D]"}, {"empty", ""}};
    // No value and an empty value differ: "[r+zC]" is unknown and stays with its brackets, while
    // "[empty]|" loses them and leaves "|".
    const VariableLookup lookup = [&](const QString& name) -> std::optional<QString> {
        auto it = vars.find(name);
        if (it == vars.end()) return std::nullopt;
        return it->second;
    };
    const ExpressionCase& c = GetParam();
    EXPECT_EQ(expandExpressions(QString::fromUtf8(c.text), "[", "]", lookup, c.page, c.total),
              QString::fromUtf8(c.expected));
}

// In "[a [D]] [" only the inner pair encloses a known name, so the outer brackets and the unclosed
// one at the end come through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Expressions,
    ::testing::Values(
        ExpressionCase{"Średnica zewnętrzna |mm|: [D]", 0, 0, "Średnica zewnętrzna |mm|: 508,0"},
        ExpressionCase{"B - [r+zB]; C - [r+zC]", 0, 0, "B - 0,1234; C - [r+zC]"},
        // A replacement is not searched again.
        ExpressionCase{"[q]", 0, 0, "it's [D]"}, ExpressionCase{"[empty]|", 0, 0, "|"},
        ExpressionCase{"Strona [PAGE#] z [TOTALPAGES#]", 2, 4, "Strona 2 z 4"},
        // Before the page count is known the counters stay as written.
        ExpressionCase{"Strona [PAGE#] z [TOTALPAGES#]", 0, 0, "Strona [PAGE#] z [TOTALPAGES#]"},
        ExpressionCase{"[a [D]] [", 0, 0, "[a 508,0] ["},
        ExpressionCase{"no ] closing [ here", 0, 0, "no ] closing [ here"},
        ExpressionCase{"[]", 0, 0, "[]"}),
    kretos::testing::namedBy([](const ExpressionCase& c) { return std::string(c.text); }));

TEST(ExpressionsOff, NoDelimitersPrintsAsWritten) {
    // Answers every name with "X", so a bracket that survives does so because of the delimiters
    // and not because its name is unknown.
    const VariableLookup all = [](const QString&) { return std::optional<QString>("X"); };
    EXPECT_EQ(expandExpressions("[D]", "", "", all), "[D]");
    // Delimiters may be longer than one character, and square brackets are then plain text.
    EXPECT_EQ(expandExpressions("<%D%> [D]", "<%", "%>", all), "X [D]");
    EXPECT_TRUE(dependsOnPage("Strona [PAGE#]", "[", "]"));
    // With no delimiters "[PAGE#]" is printed as written, so the text is the same on every page.
    EXPECT_FALSE(dependsOnPage("Strona [PAGE#]", "", ""));
}

} // namespace
} // namespace kretos::report
