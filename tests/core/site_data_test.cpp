/*
 * Follows the site data from the text a user brings to the project file and back. Survey rows,
 * pasted or read from a file, become points or an error naming the row, and the finished table is
 * then checked for repeated distances, values out of range and points beyond the crossing. The
 * second half puts a SiteProfile into an App, writes the project, parses it and applies it to
 * another App, which must end up with an equal profile. The block's lines are also validated on
 * their own, one damaged line at a time.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/app.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_writer.h"
#include "site/site_block.h"
#include "site/survey_text.h"

namespace kretos {
namespace {

// What each accepted text below must read as. The numbers are exact in binary, so the points can
// be compared with == and no tolerance.
const std::vector<SurveyPoint> kRiver = {{10, 100.5}, {40, 100.25}, {62.5, 96}};

// Separators, decimal signs, line ends, headers and encodings vary while the points stay the same,
// so a failure points at the one format named in `what`.
TEST(SurveyText, PastedRowsAndBothFileEncodings) {
    struct Case {
        const char* what;
        // Some literals are split before "dna" because d and a are hexadecimal digits: unsplit,
        // they would be taken into the \x escape in front of them.
        std::string bytes;
        // True sends the bytes through readSurveyFile, which also has to settle the encoding;
        // false sends them to readSurveyRows, as pasted text.
        bool file;
    } cases[] = {
        {"pasted, tabs, decimal commas", "10\t100,5\n40\t100,25\n62,5\t96\n", false},
        {"pasted, semicolons, points, CR LF", "10;100.5\r\n40;100.25\r\n62.5;96\r\n", false},
        {"pasted, header and blank lines", "Odległość\tRzędna\n\n10\t100,5\n40\t100,25\n62,5\t96",
         false},
        {"UTF-8 with BOM and a Polish header",
         "\xEF\xBB\xBFOdleg\xC5\x82o\xC5\x9B\xC4\x87 od F [m];Rz\xC4\x99"
         "dna [m n.p.m.]\r\n"
         "10;100,5\r\n40;100,25\r\n62,5;96\r\n",
         true},
        {"UTF-8 without BOM", "x;z\n10;100,5\n40;100,25\n62,5;96\n", true},
        {"Windows-1250 header",
         "Odleg\xB3o\x9C\xE6 od F;Rz\xEA"
         "dna\r\n10;100,5\r\n40;100,25\r\n62,5;96\r\n",
         true},
        {"empty cells at the ends of rows", "10;100,5;\n40;100,25;;\n62,5;96\n", true},
        {"blanks between the numbers", "10 100,5\n40  100,25\n62,5 96\n", false},
    };
    for (const Case& c : cases) {
        const SurveyRead r = c.file ? readSurveyFile(c.bytes) : readSurveyRows(c.bytes);
        EXPECT_TRUE(r.ok()) << c.what << ": " << r.error;
        EXPECT_EQ(r.points, kRiver) << c.what;
    }
    // Not valid UTF-8, since \xA3 cannot start a character, so the bytes must be read as
    // Windows-1250. The d is written \x64 because a plain one would extend the \xF3 escape. With
    // value_or a refused text fails the comparison instead of throwing.
    EXPECT_EQ(decodeSpreadsheetText("\xA3\xF3\x64\x9F").value_or("?"), "Łódź");
}

// Rows are counted from 1 over the lines of the text, header included: in "x;z", "10;100",
// "20;abc" the bad number is in row 3.
TEST(SurveyText, BadInputIsRefusedWithItsRow) {
    struct Case {
        const char* what;
        // The UTF-16 case gives its length, 8, because its zero bytes would otherwise end the
        // string at the first of them.
        std::string bytes;
        const char* message;
    } cases[] = {
        {"empty file", "", "Plik jest pusty."},
        {"only a header", "x;z\r\n", "Brak punktów"},
        {"not a number", "x;z\n10;100\n20;abc\n", "Wiersz 3: „abc” nie jest liczbą"},
        {"NaN", "10;nan\n", "Wiersz 1: „nan”"},
        {"infinite", "10;1e999\n", "Wiersz 1: „1e999”"},
        {"one column", "10;100\n20\n", "Wiersz 2: oczekiwano dwóch liczb"},
        // Only a row without a digit is a header; a first row that does not read is an error.
        {"a blank inside the first number", "1 2,5;101\n10;100\n", "Wiersz 1: „1 2,5”"},
        {"a thousands blank", "1 000,5;101\n", "Wiersz 1: „1 000,5”"},
        {"a thousands blank between two numbers", "1 000,5\n", "Wiersz 1: „1 000,5” to liczba"},
        {"three numbers split at blanks", "1 250,5 101,2\n",
         "Wiersz 1: oczekiwano dwóch liczb (odległość od F [m], rzędna terenu [m]) rozdzielonych "
         "tabulatorem lub średnikiem, a jest 3."},
        {"a third column", "10;100,5;brzeg\n", "Wiersz 1: oczekiwano dwóch liczb"},
        {"UTF-16",
         std::string("\xFF\xFE"
                     "1\0;\0"
                     "2\0",
                     8),
         "UTF-8 ani Windows-1250"},
        {"undefined in Windows-1250", "10;100\x81\n", "UTF-8 ani Windows-1250"},
        {"broken UTF-8 after a BOM",
         "\xEF\xBB\xBF"
         "10;100\xE6\n",
         "UTF-8 ani Windows-1250"},
    };
    for (const Case& c : cases) {
        const SurveyRead r = readSurveyFile(c.bytes);
        // `message` is a fragment to be found in the error, not the whole text.
        EXPECT_NE(r.error.find(c.message), std::string::npos) << c.what << ": " << r.error;
        // Good rows ahead of the bad one must not be handed over either: a refused text yields no
        // points at all.
        EXPECT_TRUE(r.points.empty()) << c.what;
    }
    std::string many;
    // Runs to 10000 inclusive, which makes 10001 rows, one more than allowed.
    for (int i = 0; i <= 10000; ++i)
        many += std::to_string(i) + ";1\n";
    const SurveyRead tooMany = readSurveyRows(many);
    EXPECT_NE(tooMany.error.find("najwyżej 10000"), std::string::npos) << tooMany.error;
    // The last "10000;" starts the last row, so cutting there leaves rows 0 to 9999: exactly
    // 10000, the largest number accepted.
    EXPECT_TRUE(readSurveyRows(many.substr(0, many.rfind("10000;"))).ok());
}

// Repeated distances and impossible elevations are errors, while points outside the length of 200
// m are only noted: -1 and 230 give rows 1 and 3 with an empty error. Row numbers follow the order
// of entry, so the two points at 20 are rows 2 and 4.
TEST(SurveyText, CheckingTheTable) {
    const SurveyCheck same = checkSurvey({{10, 1}, {20, 2}, {30, 3}, {20, 4}}, 200);
    EXPECT_EQ(same.error,
              "Wiersze 2 i 4 mają tę samą odległość od F (20,00 m): usuń jeden z nich.");
    const SurveyCheck outside = checkSurvey({{-1, 1}, {20, 2}, {230, 3}}, 200);
    EXPECT_TRUE(outside.error.empty());
    EXPECT_EQ(outside.outside, (std::vector<int>{1, 3}));
    EXPECT_NE(outside.note.find("wiersze 1, 3"), std::string::npos) << outside.note;
    EXPECT_NE(checkSurvey({{10, NAN}}, 200).error.find("Wiersz 1"), std::string::npos);
    EXPECT_EQ(checkSurvey({{10, 1}, {20, 1e17}}, 200).error,
              "Wiersz 2, rzędna terenu: 1e+17 m leży poza zakresem od −1000 do 10 000 m.");
}

// The project text of a fresh App whose only change is the site data, so two such texts differ
// only through `site`.
std::string projectWith(const SiteProfile& site) {
    App app;
    app.Przeszkody.setUp();
    app.site = site;
    return projectText(collectProject(app));
}

TEST(SiteBlock, SurvivesASaveAndReopen) {
    SiteProfile site;
    site.entryElevation = 101.37;
    site.waterLevel = 98.1;
    site.survey = kRiver;
    site.survey.push_back({0.1 + 0.2, -3.3}); // digits that need all 17 places
    // The first description holds the field separator: whatever follows the third semicolon has to
    // stay one description. The second is empty, which must survive too.
    site.required = {{62, 148, 3, "koryto rzeki; nurt"}, {5, 8.5, 1.2, ""}};
    const std::string text = projectWith(site);
    // The 10 is the number of lines that follow: two elevations, the point count, 4 points, the
    // stretch count and 2 stretches.
    EXPECT_NE(text.find("\r\n[KRETOS teren]\r\n10\r\nrzedna_F;101.37\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n62;148;3;koryto rzeki; nurt\r\n"), std::string::npos);
    const auto data = parseProject(text);
    ASSERT_TRUE(data);
    App reopened;
    reopened.Przeszkody.setUp();
    applyProject(reopened, *data);
    EXPECT_EQ(reopened.site, site);
    // Saving the reopened project must give the same bytes, so opening and saving again changes
    // nothing in the file.
    EXPECT_EQ(projectText(collectProject(reopened)), text);

    // Only the entry elevation, and opening a file without the block clears the data.
    SiteProfile onlyF;
    // Zero is a real elevation and must come back as one; a missing elevation is an empty field,
    // as in the valid block further down.
    onlyF.entryElevation = 0;
    const auto withF = parseProject(projectWith(onlyF));
    ASSERT_TRUE(withF);
    // `reopened` still holds the full profile from above, so a water level, point or stretch left
    // behind would break the equality: applying replaces the site data and does not merge it.
    applyProject(reopened, *withF);
    EXPECT_EQ(reopened.site, onlyF);
    applyProject(reopened, *parseProject(projectWith({})));
    EXPECT_TRUE(reopened.site.empty());
}

TEST(SiteBlock, AProjectWithoutSiteDataHasNoBlock) {
    const std::string text = projectWith({});
    EXPECT_EQ(text.find("[KRETOS"), std::string::npos);
    App app;
    app.Przeszkody.setUp();
    // An App whose site was never touched writes the same bytes as one given an empty profile.
    EXPECT_EQ(projectText(collectProject(app)), text);
}

TEST(SiteBlock, DamagedBlocksMakeTheFileUnreadable) {
    // The smallest block with one line of each kind, without its heading and line count. Both
    // elevations are left empty, which is valid.
    const std::vector<std::string> good = {"rzedna_F;", "zwierciadlo_wody;", "punkty;1",
                                           "1;2",       "wymagania;1",       "1;2;3;opis"};
    EXPECT_TRUE(siteBlockValid(good));
    struct Case {
        // Index into `good` of the line to replace: 0 and 1 are the elevations, 2 and 3 the point
        // count and its point, 4 and 5 the stretch count and its stretch.
        std::size_t line;
        const char* text;
    } cases[] = {
        {0, "rzedna_F;abc"},
        {0, "rzedna_F;nan"},
        {0, "rzedna;1"},
        {1, "zwierciadlo_wody;inf"},
        {2, "punkty;2"},
        {2, "punkty;-1"},
        {3, "1,5;2"},
        {3, "1"},
        {4, "wymagania;0"},
        {5, "1;2;x;opis"},
        {5, "1;2;3"},
        // Beyond a site's range, and a stretch entered backwards.
        {0, "rzedna_F;1e17"},
        {1, "zwierciadlo_wody;-1001"},
        {3, "1;10001"},
        {3, "2e5;2"},
        {5, "290;145;9;rów"},
        {5, "1;2;1e16;opis"},
        {5, "1;2;0;opis"},
    };
    for (const Case& c : cases) {
        // A new copy each time, so the replaced line alone explains the refusal. With "punkty;2",
        // for example, the line "wymagania;1" would have to be the second point.
        std::vector<std::string> lines = good;
        lines[c.line] = c.text;
        EXPECT_FALSE(siteBlockValid(lines)) << c.text;
    }
    // Both counts fit their lines here; what is refused is the distance 5 given twice.
    std::vector<std::string> twice = {"rzedna_F;", "zwierciadlo_wody;", "punkty;2", "5;1",
                                      "5;2",       "wymagania;0"};
    EXPECT_FALSE(siteBlockValid(twice));
    // A count that takes the last line for a point leaves no line for the stretches.
    EXPECT_FALSE(siteBlockValid({"rzedna_F;", "zwierciadlo_wody;", "punkty;2", "1;2"}));
    // The point count is right this time, but the block ends before the stretch count, which is
    // required even when it is 0.
    EXPECT_FALSE(siteBlockValid({"rzedna_F;", "zwierciadlo_wody;", "punkty;1", "1;2"}));
    // 201 stretches, one above the limit, each valid in itself and with a count that fits.
    std::vector<std::string> many = {"rzedna_F;", "zwierciadlo_wody;", "punkty;0", "wymagania;201"};
    for (int i = 0; i < 201; ++i)
        many.push_back("1;2;3;");
    EXPECT_FALSE(siteBlockValid(many));
    // The line and the count have to change together, or the block would be refused for the
    // mismatch and say nothing about the limit of 200.
    many.pop_back();
    many[3] = "wymagania;200";
    EXPECT_TRUE(siteBlockValid(many));
}

} // namespace
} // namespace kretos
