/*
 * Checks how numbers typed in fields are read and how results are written, under both decimal
 * separators. Tables of cases drive two parameterised tests, one for parseNumber and one for
 * formatNumber, and separate tests cover infinities and NaN. The two functions meet in the last
 * test, where a written infinity is read back. A case added to a table runs without further code,
 * but needs a name of its own.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "case_names.h"
#include "input/number_format.h"
#include "math/errors.h"
#include "test_support.h"

namespace kretos {
namespace {

const FormatSettings kComma{};
const FormatSettings kPoint = test::pointSettings();

// A case expects either a value or an error. When error is set, value is ignored and the 0 in the
// table is only a filler.
struct ParseCase {
    const char* text;
    bool pointSettings;
    double value;      // expected when error is null
    const char* error; // expected message, or nullptr
};

class ParseNumber : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumber, ReadsOrRaisesTheConversionError) {
    const ParseCase& c = GetParam();
    const FormatSettings& fs = c.pointSettings ? kPoint : kComma;
    if (c.error) {
        // FAIL is reached only if nothing was thrown. An exception of another type is not caught
        // here and fails the test as well.
        try {
            parseNumber(c.text, fs);
            FAIL() << "no error for " << c.text;
        } catch (const ConvertError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
    } else {
        EXPECT_DOUBLE_EQ(parseNumber(c.text, fs), c.value) << c.text;
    }
}

// The separator that does not match the settings is replaced before reading, and the message
// quotes the changed text: "1.234,5" is reported as "1,234,5". Thousands separators are therefore
// errors. A lone separator reads as 0, and 1e-400 sinks to 0 while 1e400 is an error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseNumber,
    ::testing::Values(
        // comma settings
        ParseCase{"12,5", false, 12.5, nullptr}, ParseCase{"12.5", false, 12.5, nullptr},
        ParseCase{"12,", false, 12, nullptr}, ParseCase{",5", false, 0.5, nullptr},
        ParseCase{"0,300", false, 0.3, nullptr}, ParseCase{",", false, 0, nullptr},
        ParseCase{".", false, 0, nullptr}, ParseCase{" \t12,5 ", false, 12.5, nullptr},
        ParseCase{"-5,4", false, -5.4, nullptr}, ParseCase{"+7", false, 7, nullptr},
        ParseCase{"1,5e3", false, 1500, nullptr}, ParseCase{"2E-2", false, 0.02, nullptr},
        ParseCase{"1e-400", false, 0, nullptr}, ParseCase{"", false, 0, "\"\" is an invalid float"},
        ParseCase{"-", false, 0, "\"-\" is an invalid float"},
        ParseCase{"1-2", false, 0, "\"1-2\" is an invalid float"},
        ParseCase{"1,2,3", false, 0, "\"1,2,3\" is an invalid float"},
        ParseCase{"1.234,5", false, 0, "\"1,234,5\" is an invalid float"},
        ParseCase{"1 2", false, 0, "\"1 2\" is an invalid float"},
        ParseCase{"12a", false, 0, "\"12a\" is an invalid float"},
        ParseCase{"1e", false, 0, "\"1e\" is an invalid float"},
        ParseCase{"1e400", false, 0, "\"1e400\" is an invalid float"},
        ParseCase{"1\xC2\xA0"
                  "234",
                  false, 0,
                  "\"1\xC2\xA0"
                  "234\" is an invalid float"},
        // point settings: a comma is read in place of the point
        ParseCase{"0,300", true, 0.3, nullptr}, ParseCase{"12.5", true, 12.5, nullptr},
        ParseCase{"35,0", true, 35, nullptr},
        ParseCase{"1,2,3", true, 0, "\"1.2.3\" is an invalid float"}),
    kretos::testing::namedBy([](const ParseCase& c) {
        // The suffix keeps names distinct, as "0,300" and "12.5" are tested under both settings.
        // An empty text would leave nothing to show, so it gets a word.
        return std::string(*c.text ? c.text : "empty") + (c.pointSettings ? " point" : " comma");
    }));

// An infinity must be spelled out to be accepted; digits too large for a double are an error in
// the table above.
TEST(ParseNumber, AcceptsInfinityAndNotANumberInAnyCase) {
    EXPECT_EQ(parseNumber("Inf", kComma), HUGE_VAL);
    EXPECT_EQ(parseNumber("-iNF", kComma), -HUGE_VAL);
    EXPECT_TRUE(std::isnan(parseNumber("nAn", kComma)));
    EXPECT_TRUE(std::isnan(parseNumber("NAN", kPoint)));
}

struct FormatCase {
    double value;
    int decimals;
    const char* comma;
};

class FormatNumber : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumber, WritesThePattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.decimals, kComma), c.comma);
    // The expected text is stored once, with a comma; swapping the separator gives the one for
    // point settings.
    std::string point = c.comma;
    for (char& ch : point)
        if (ch == ',') ch = '.';
    EXPECT_EQ(formatNumber(c.value, c.decimals, kPoint), point);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatNumber,
    ::testing::Values(
        FormatCase{20, 0, "20"}, FormatCase{173.1, 1, "173,1"}, FormatCase{9.81, 2, "9,81"},
        FormatCase{0.3, 3, "0,300"}, FormatCase{0.345, 4, "0,3450"},
        // halves away from zero, after 17 significant digits
        FormatCase{2.25, 1, "2,3"}, FormatCase{0.125, 2, "0,13"}, FormatCase{-20.5, 0, "-21"},
        FormatCase{0.15, 1, "0,1"}, FormatCase{-5.5, 0, "-6"}, FormatCase{2.5, 0, "3"},
        FormatCase{9.96, 1, "10,0"}, FormatCase{999.999, 2, "1000,00"}, FormatCase{0, 2, "0,00"},
        FormatCase{-0.4, 0, "0"}, FormatCase{1e-20, 3, "0,000"}, FormatCase{0.0005, 3, "0,001"},
        FormatCase{206000, 1, "206000,0"}, FormatCase{1e17, 0, "100000000000000000"},
        FormatCase{-3.49451, 2, "-3,49"}),
    kretos::testing::namedBy([](const FormatCase& c) {
        return std::string(c.comma) + " " + std::to_string(c.decimals) + " decimals";
    }));

TEST(FormatNumber, NonFiniteValuesGetAWord) {
    EXPECT_EQ(formatNumber(HUGE_VAL, 1, kComma), "INF");
    EXPECT_EQ(formatNumber(-HUGE_VAL, 1, kComma), "-INF");
    EXPECT_EQ(formatNumber(std::nan(""), 1, kComma), "NAN");
    // and read back as what they were
    EXPECT_EQ(parseNumber(formatNumber(HUGE_VAL, 1, kComma), kComma), HUGE_VAL);
}

} // namespace
} // namespace kretos
