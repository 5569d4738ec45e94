// The DXF writer's own pieces: the text encoding, the numbers, the chords of a polyline arc, and
// a whole file's structure.
#include <gtest/gtest.h>

#include <cmath>

#include "cad/profile_sheet.h"
#include "dxf_writer.h"

namespace kretos::dxf {
namespace {

// Checks the text encoder, the number formatter and the chord counter on inputs with known
// results, then a small drawing turned into a whole file. The functions are called directly,
// without a window or a file on disk. The last test brings the pieces together: one line and one
// text on two layers must come out in section order, with the ł of the text as the single byte B3.
TEST(DxfText, PolishLettersInTheCentralEuropeanCodePageOthersEscaped) {
    struct Case {
        const char* utf8;
        const char* stored;
    } cases[] = {
        {"Rzędne", "Rz\xEA"
                   "dne"},
        {"ĄĆĘŁŃÓŚŹŻąćęłńóśźż",
         "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF"},
        {"13,0°, 10×", "13,0\xB0, 10\xD7"},
        {"β = 11", "\\U+03B2 = 11"}, // Greek is not in the code page
        {"a\nb\tc", "a b c"},        // a line break would end the group's value
        {"\xC3(", "?("},             // broken UTF-8
        {"\xF0\x9F\x98\x80", "?"},   // beyond the basic plane
    };
    for (const Case& c : cases)
        EXPECT_EQ(encodeText(c.utf8), c.stored) << c.utf8;
}

TEST(DxfText, RealsHaveOneFormOnEverySystem) {
    // At most six decimals are kept and trailing zeros dropped, but one digit stays after the
    // point: 200 gives 200.0. A value that rounds to zero loses its minus, and NaN becomes 0.0.
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0.0"},
        {-0.0, "0.0"},
        {-1e-9, "0.0"},
        {12.5, "12.5"},
        {200.0, "200.0"},
        {-4.8752771, "-4.875277"},
        {286.81389570, "286.813896"},
        {1e-6, "0.000001"},
        {1e20, "100000000000000000000.0"},
        {NAN, "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatReal(c.value), c.text) << c.value;
}

TEST(DxfChords, EveryChordWithinTheToleranceAndNoMoreChordsThanNeeded) {
    for (double r : {50.0, 286.8139, 1000.0, 5000.0}) {
        const double sweep = 13 * 0.01745329;
        const int n = chordCount(r, sweep);
        // The middle of a chord lies r * (1 - cos(a / 2)) from the arc, where a = sweep / n is the
        // angle of one chord.
        const double sag = r * (1 - std::cos(sweep / n / 2));
        EXPECT_LE(sag, kChordTolerance) << r;
        // One chord fewer must exceed the tolerance, which shows n to be the smallest count; n = 1
        // leaves nothing to take away.
        if (n > 1) {
            EXPECT_GT(r * (1 - std::cos(sweep / (n - 1) / 2)), kChordTolerance) << r;
        }
    }
    // A zero or NaN radius and an infinite sweep still give one chord, so the count stays usable
    // as a divisor.
    EXPECT_EQ(chordCount(0.0, 1.0), 1);
    EXPECT_EQ(chordCount(NAN, 1.0), 1);
    EXPECT_EQ(chordCount(100.0, INFINITY), 1);
}

TEST(DxfFile, SectionsInOrderAndEveryEntityOnItsLayer) {
    CadDrawing d;
    CadEntity line;
    line.layer = CadLayer::Ground;
    line.points = {{0, 0}, {10, 1}};
    CadEntity text;
    text.kind = CadEntity::Text;
    text.layer = CadLayer::Labels;
    text.points = {{5, 2}};
    text.height = kTextHeight;
    text.text = "Zwierciadło";
    d.entities = {line, text};
    const std::string bytes = dxfBytes(d);
    size_t at = 0;
    for (const char* part :
         {"$ACADVER\n  1\nAC1015\n", "$DWGCODEPAGE\n  3\nANSI_1250\n", "$INSUNITS\n 70\n6\n",
          "TABLES", "LAYER", "\n  2\nTEREN\n", "BLOCKS", "ENTITIES", "LINE\n", "  8\nTEREN\n",
          "TEXT\n", "  8\nOPISY\n", "Zwierciad\xB3o\n", "OBJECTS", "  0\nEOF\n"}) {
        // The search resumes at the last match, so a part found only earlier in the file fails.
        const size_t next = bytes.find(part, at);
        ASSERT_NE(next, std::string::npos) << part;
        at = next;
    }
    EXPECT_EQ(bytes.find('\r'), std::string::npos); // one line ending on every system
    // A second call must give the same bytes, so nothing that changes between calls may enter the
    // output.
    EXPECT_EQ(dxfBytes(d), bytes);
}

} // namespace
} // namespace kretos::dxf
