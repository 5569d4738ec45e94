// The line forms of the project file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "project/project_text.h"

namespace kretos::project {
namespace {

struct DecimalCase {
    double value;
    const char* text;
};

TEST(ProjectDecimal, TwentyFourCharacterForm) {
    // Each text is a sign place (blank or minus), one digit, the point, 16 digits, E, the
    // exponent's sign and three exponent digits: 1+1+1+16+1+1+3 = 24. So 12 becomes "
    // 1.2000000000000000E+001". Negative zero is written without its minus, and infinities and NaN
    // are padded on the left to the same width.
    const DecimalCase cases[] = {
        {12, " 1.2000000000000000E+001"},
        {0.5, " 5.0000000000000000E-001"},
        {0, " 0.0000000000000000E+000"},
        {-0.0, " 0.0000000000000000E+000"},
        {1, " 1.0000000000000000E+000"},
        {-3.25, "-3.2500000000000000E+000"},
        {0.1, " 1.0000000000000001E-001"},
        {1e100, " 1.0000000000000000E+100"},
        {-2.5e-300, "-2.5000000000000000E-300"},
        {std::numeric_limits<double>::max(), " 1.7976931348623157E+308"},
        {HUGE_VAL, "                    +Inf"},
        {-HUGE_VAL, "                    -Inf"},
        {std::nan(""), "                     Nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(formatDecimal(c.value), c.text);
        EXPECT_EQ(formatDecimal(c.value).size(), 24u);
        const auto back = parseDecimalWord(c.text);
        ASSERT_TRUE(back);
        // NaN is unequal even to itself, so it needs its own check. Negative zero passes the plain
        // comparison because 0.0 == -0.0.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(*back));
        else
            EXPECT_EQ(*back, c.value);
    }
}

TEST(ProjectDecimal, EveryDoubleReadsBackExactly) {
    // The standard fixes this generator's output, so the seed gives the same patterns on every
    // platform.
    std::mt19937_64 bits(20240611);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t pattern = bits();
        double v;
        // Random bits rather than random values reach very large, very small and subnormal
        // numbers. The 17 significant digits written are enough to identify any finite double.
        std::memcpy(&v, &pattern, sizeof v);
        if (!std::isfinite(v)) continue;
        const auto back = parseDecimalWord(formatDecimal(v));
        ASSERT_TRUE(back) << formatDecimal(v);
        ASSERT_EQ(*back, v) << formatDecimal(v);
    }
}

TEST(ProjectWords, WholeNumberIsTheFirstWord) {
    struct Case {
        const char* line;
        // nullopt marks a refused line. The first word must be a number as a whole, so "12abc"
        // fails while "-12 anything" gives -12, and 2147483648, one above the int maximum, is
        // refused instead of wrapping.
        std::optional<int> value;
    } cases[] = {
        {"5", 5},
        {"   -12 anything after", -12},
        {"\t7\tx", 7},
        {"+3", 3},
        {"1000", 1000},
        {"2147483647", 2147483647},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line '") + c.line + "'");
        EXPECT_EQ(parseWholeWord(c.line), c.value);
    }
}

TEST(ProjectWords, DecimalNumberWithPointOnly) {
    struct Case {
        const char* line;
        // Too small a number becomes zero (1e-400), too large a one is refused (1e400), and a zero
        // mantissa stays zero whatever its exponent.
        std::optional<double> value;
    } cases[] = {
        {"5", 5.0},
        {" -0.25e1 rest of line", -2.5},
        {".5", 0.5},
        {"7.", 7.0},
        {"+1.5E+002", 150.0},
        {"1e-400", 0.0},
        {"0.0000000000e99999999999", 0.0},
        {"1e400", std::nullopt},
        {"1,5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"1e", std::nullopt},
        {".", std::nullopt},
        {"0x10", std::nullopt},
        {"infinity", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("line '") + c.line + "'");
        EXPECT_EQ(parseDecimalWord(c.line), c.value);
    }
}

TEST(ProjectLines, CrLfLfAndALastLineWithoutEnd) {
    using V = std::vector<std::string_view>;
    EXPECT_EQ(splitLines("a\r\nb\nc"), (V{"a", "b", "c"}));
    EXPECT_EQ(splitLines("a\r\n"), (V{"a"}));
    EXPECT_EQ(splitLines("\r\n\r\n"), (V{"", ""}));
    // A CR without an LF right after it is part of the line's text.
    EXPECT_EQ(splitLines("a\rb\r\n"), (V{"a\rb"}));
    // Only the one CR next to the LF belongs to the line end.
    EXPECT_EQ(splitLines("x\r\r\n"), (V{"x\r"}));
    EXPECT_EQ(splitLines(""), V{});
}

} // namespace
} // namespace kretos::project
