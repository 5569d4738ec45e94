// Writing and reading the project file: the exact bytes, round trips of every stored control,
// the reading rules and the files that must not read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app.h"
#include "project/project_reader.h"
#include "project/project_records.h"
#include "project/project_text.h"
#include "project/project_writer.h"
#include "project_test_util.h"

namespace kretos {
namespace {

using test::sameProject;

std::string lines(std::initializer_list<const char*> ls) {
    std::string s;
    for (const char* l : ls)
        s.append(l).append("\r\n");
    return s;
}

// A leading space, one digit, 16 decimals and a three-digit exponent: the form of an obstacle
// number in the file. Its 17 significant digits are enough for any finite double to read back as
// the same value.
const std::string kZero = " 0.0000000000000000E+000";

// The file of a window as the program starts.
std::string initialFile() {
    // Six memos come first, each as a count line and one text line, so the single records start at
    // index 12 with "173,1". The "0" just before the kZero lines is the highest obstacle index,
    // not a count: 0 means one obstacle, whose four numbers follow. The line indexes used further
    // down depend on this layout of 60 lines; a line added here shifts them.
    return lines({"1",        "Horyzontalny przewiert sterowany rurą stalową",
                  "1",        "INWESTYCJA:",
                  "1",        "INWESTOR:",
                  "1",        "PROJEKT:",
                  "1",        "PROJEKTANT:",
                  "1",        "DATA:",
                  "173,1",    "5,6",
                  "0,0",      "290,0",
                  "206000,0", "0,300",
                  "0,345",    "0,300",
                  "78,00",    "9,81",
                  "14,00",    "70,00",
                  "0,90",     "1,20",
                  "0",        "0",
                  "0",        "TRUE",
                  "FALSE",    "FALSE",
                  "200,0",    "25,0",
                  "20,0",     "200,0",
                  "12,0",     "10,0",
                  "60",       "60",
                  "13,0",     "30",
                  "11,0",     "30",
                  "0"}) +
           lines({kZero.c_str(), kZero.c_str(), kZero.c_str(), kZero.c_str()}) +
           lines({"20", "7", "", "0,0", "0,0", "0,00", "19,00", "0,00", "0", "FALSE", "FALSE"});
}

// A window with something unusual in every stored control.
void fillUnusual(App& app) {
    WindowState& w = app.w;
    // Texts are kept as typed, so trailing blanks, an indent, an empty line, a tab and text that
    // is no number all have to survive. The memo sizes 4, 0, 300, 1, 3 and 1 add up to the 309
    // lines other tests count on; change one and their totals and cut points move.
    w.RE_Tytul.lines = {"Przewiert pod rzeką   ", "", "  wcięty", "ĄĘŁŃÓŚŹŻ ąęłńóśźż"};
    w.RE_Inwestycja.lines = {};
    w.RE_Inwestor.lines.clear();
    for (int i = 0; i < 300; ++i)
        w.RE_Inwestor.lines.push_back("wiersz " + std::to_string(i));
    // One empty line is not an empty memo: it is written as count 1 and a blank line, while
    // RE_Inwestycja above is written as count 0 alone.
    w.RE_Projekt.lines = {""};
    w.RE_Projektant.lines = {"TRUE", "-1", "3"}; // lines that look like other forms
    w.RE_Data.lines = {"2024-06-11"};
    w.LE_Dz.text = "508,0 ";
    w.LE_GrS.text = "6.3";
    w.LE_grubPowOchr.text = "";
    w.LE_SMYS.text = "  360";
    w.LE_modulE.text = "ąę";
    w.LE_Traj_L.text = "1234.5";
    w.LE_Traj_Hwe.text = "70,0";
    w.LE_WysokGrunt.text = "2,5";
    w.LE_CisnWewnR.text = "84,00\t";
    w.CB_Grunt_DCA.itemIndex = 5;
    w.CB_balast.itemIndex = 1;
    w.CB_cieczbalast.itemIndex = 1;
    w.CB_pojazdyObc.itemIndex = 3;
    w.RB_praktyki.checked = false;
    w.RB_DCA.checked = true;
    w.UD_Traj_Hwe.setPosition(700);
    w.UD_Traj_Hwy.setPosition(999);
    w.UD_Traj_KatWe.setPosition(70);
    w.UD_Traj_KatWy.setPosition(10);
    w.L_cieczbalastujaca.enabled = true;
    w.CB_cieczbalast.enabled = true;
    // Five entries make the highest index in the file 4 and the record 1 + 5 * 4 = 21 lines long.
    // The values mix signs, a small exponent and numbers with no exact binary form.
    app.Przeszkody.replace({{1.5, 10, 0, 1},
                            {-2.25, 300.125, 1, 0},
                            {0, 0, 0, 0},
                            {1e-7, 123456.789, 1, 1},
                            {3, 40, 0, 1}});
}

TEST(ProjectWriter, InitialWindowGivesTheExpectedBytes) {
    App app;
    EXPECT_EQ(projectText(collectProject(app)), initialFile());
}

TEST(ProjectWriter, EveryLineEndsWithCrLfAndNoByteOrderMark) {
    App app;
    fillUnusual(app);
    const std::string text = projectText(collectProject(app));
    // The substr calls below rely on this: with an empty text, size() - 2 would wrap round to a
    // huge position and substr would throw.
    ASSERT_GE(text.size(), 3u);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            ASSERT_EQ(text[i - 1], '\r') << "at byte " << i;
        }
    }
    // six memo counts and 309 memo lines, 43 one-line records, 1 + 5 * 4 obstacle lines
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6 + 309 + 43 + 21);
}

TEST(ProjectRoundTrip, EveryStoredControlComesBackExactly) {
    App saved;
    fillUnusual(saved);
    const ProjectData before = collectProject(saved);
    const auto parsed = parseProject(projectText(before));
    ASSERT_TRUE(parsed);
    App opened;
    applyProject(opened, *parsed);
    EXPECT_TRUE(sameProject(collectProject(opened), before));
    // These look at the controls directly. Comparing two collected projects alone would miss a
    // mistake made the same way in collecting and applying, such as two controls swapped in both.
    EXPECT_EQ(opened.w.RE_Inwestor.lines.size(), 300u);
    EXPECT_TRUE(opened.w.RE_Inwestycja.lines.empty());
    EXPECT_EQ(opened.w.LE_Dz.text, "508,0 ");
    EXPECT_EQ(opened.w.LE_grubPowOchr.text, "");
    EXPECT_EQ(opened.w.UD_Traj_Hwy.position, 999);
    EXPECT_TRUE(opened.w.RB_DCA.checked);
    EXPECT_FALSE(opened.w.RB_praktyki.checked);
    ASSERT_EQ(opened.Przeszkody.entries().size(), 5u);
    EXPECT_EQ(opened.Przeszkody.entries()[3].usunieta, 1.0);
    EXPECT_EQ(opened.Przeszkody.entries()[1].odleg, 300.125);
}

// Edit texts are stored as strings, not as numbers, so even "1.000,5" with both separators comes
// back unchanged.
TEST(ProjectRoundTrip, BothDecimalSeparatorsStayAsTyped) {
    for (const char* text : {"12,5", "12.5", "0,300", "1.000,5"}) {
        App saved;
        saved.w.LE_WspTarcia.text = text;
        App opened;
        applyProject(opened, *parseProject(projectText(collectProject(saved))));
        EXPECT_EQ(opened.w.LE_WspTarcia.text, text);
    }
}

TEST(ProjectRoundTrip, EmptyMemoIsACountOfZeroFollowedByTheNextRecord) {
    App app;
    app.w.RE_Tytul.lines.clear();
    const std::string text = projectText(collectProject(app));
    EXPECT_EQ(text.substr(0, 17), "0\r\n1\r\nINWESTYCJA:");
}

// The records that follow the point where a file ends read as empty texts, zeros (kept within
// each control's range) and cleared flags.
TEST(ProjectReader, FileThatEndsEarly) {
    App source;
    fillUnusual(source);
    const std::string full = projectText(collectProject(source));
    const auto fileLines = project::splitLines(full);
    struct Case {
        size_t keptLines;
        const char* after;
    } cases[] = {{0, "nothing"},     {315, "record 6"},  {329, "record 20"}, {340, "record 31"},
                 {347, "record 38"}, {368, "record 39"}, {376, "record 47"}, {378, "record 49"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.after);
        std::string cut;
        for (size_t i = 0; i < c.keptLines; ++i)
            cut.append(fileLines[i]).append("\r\n");
        const auto data = parseProject(cut);
        ASSERT_TRUE(data);
        App app;
        // The window starts with unusual values, so a control that applyProject left alone would
        // keep them and fail the checks below.
        fillUnusual(app);
        applyProject(app, *data);
        const auto& records = projectRecords();
        // Which record the cut falls after, counted by the lines each record took.
        const ProjectData whole = collectProject(source);
        // Adds up the lines of each record until the next one no longer fits. With 347 kept lines
        // the memos take 315 and records 7 to 38 one each; the 21 obstacle lines do not fit, so
        // firstMissing is 38, the zero-based index of record 39.
        size_t used = 0, firstMissing = 0;
        for (; firstMissing < kRecordCount; ++firstMissing) {
            const auto& v = whole.records[firstMissing];
            const size_t n = records[firstMissing].form == RecordForm::TextBlock
                                 ? 1 + v.lines.size()
                             : records[firstMissing].form == RecordForm::Obstacles
                                 ? 1 + 4 * whole.obstacles.size()
                                 : 1;
            if (used + n > c.keptLines) break;
            used += n;
        }
        for (size_t i = 0; i < kRecordCount; ++i) {
            const RecordValue& got = data->records[i];
            if (i < firstMissing) continue;
            SCOPED_TRACE(i + 1); // the record's number in the file
            switch (records[i].form) {
            case RecordForm::TextBlock:
                EXPECT_TRUE(got.lines.empty());
                break;
            case RecordForm::Text:
                EXPECT_EQ((app.w.*records[i].control).text, "");
                break;
            case RecordForm::ItemIndex:
                EXPECT_EQ((app.w.*records[i].control).itemIndex, 0);
                break;
            case RecordForm::Position: {
                const Control& ud = app.w.*records[i].control;
                // A missing position reads as 0 and is then moved into the control's range:
                // UD_Traj_Hwe, whose range starts at 1, ends at 1.
                EXPECT_EQ(ud.position, ud.minimum);
                break;
            }
            case RecordForm::Checked:
                EXPECT_FALSE((app.w.*records[i].control).checked);
                break;
            case RecordForm::Enabled:
                EXPECT_FALSE((app.w.*records[i].control).enabled);
                break;
            case RecordForm::Obstacles:
                // A missing highest index reads as 0, which still means one entry, filled with
                // zeros. It counts as read from a file, not as the untouched start entry.
                ASSERT_EQ(app.Przeszkody.entries().size(), 1u);
                EXPECT_EQ(app.Przeszkody.entries()[0].odleg, 0.0);
                EXPECT_FALSE(app.Przeszkody.startEntryUntouched());
                break;
            }
        }
        if (firstMissing > 0) {
            EXPECT_EQ(app.w.RE_Tytul.lines, source.w.RE_Tytul.lines);
        }
    }
}

// Replaces one line, given by its zero-based index, and ends every line with CR LF. An index past
// the end changes nothing, and the test would then run on the unchanged file.
std::string withLine(std::string file, size_t lineIndex, const std::string& replacement) {
    auto ls = project::splitLines(file);
    std::string out;
    for (size_t i = 0; i < ls.size(); ++i)
        out.append(i == lineIndex ? std::string_view(replacement) : ls[i]).append("\r\n");
    return out;
}

// Line indexes in the initial file.
constexpr size_t kLineGrunt = 26, kLineBalast = 27, kLinePraktyki = 29, kLineNzd = 30,
                 kLineDca = 31, kLineHwe = 38, kLineObstacles = 44, kLineFirstDecimal = 45,
                 kLinePojazdy = 57, kLineEnabledCaption = 58;

// Any other spelling here leaves the file readable and just clears the flag; it is not refused the
// way a bad number is.
TEST(ProjectReader, FlagIsSetOnlyByExactlyTRUE) {
    const struct {
        const char* line;
        bool set;
    } cases[] = {{"TRUE", true},   {"true", false}, {"True", false}, {"TRUE ", false},
                 {" TRUE", false}, {"1", false},    {"", false},     {"FALSE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        App app;
        applyProject(app, *parseProject(withLine(initialFile(), kLineEnabledCaption, c.line)));
        EXPECT_EQ(app.w.L_cieczbalastujaca.enabled, c.set);
    }
}

TEST(ProjectReader, CheckingARadioButtonClearsTheOthersOfItsGroup) {
    // The praktyki line stands before the Nzd line and both say TRUE, so the later one has to win.
    std::string file = withLine(initialFile(), kLineNzd, "TRUE"); // praktyki and Nzd both TRUE
    App app;
    applyProject(app, *parseProject(file));
    EXPECT_FALSE(app.w.RB_praktyki.checked);
    EXPECT_TRUE(app.w.RB_Nzd.checked);
    EXPECT_FALSE(app.w.RB_DCA.checked);

    // The same App is used again with Nzd still checked, so the FALSE lines have to clear it, not
    // merely leave the buttons alone.
    file = withLine(initialFile(), kLinePraktyki, "FALSE"); // none checked stays none
    applyProject(app, *parseProject(file));
    EXPECT_FALSE(app.w.RB_praktyki.checked || app.w.RB_Nzd.checked || app.w.RB_DCA.checked);
    (void)kLineDca;
}

// After leading blanks only the first word counts, so "1 ; tak" gives 1. A number that fits an int
// is then moved to the nearest allowed value: item 17 becomes 5, position 5000 becomes 1000 and
// -40 becomes 1. One that does not fit an int is refused, as the test of rejected lines shows.
TEST(ProjectReader, WholeNumbersReadTheFirstWordAndOutOfRangeValuesAreKeptInRange) {
    const struct {
        size_t line;
        const char* text;
        const char* control;
        int expected; // item index or position
    } cases[] = {
        {kLineBalast, "1 ; tak", "CB_balast", 1},
        {kLineGrunt, "  4", "CB_Grunt_DCA", 4},
        {kLineGrunt, "17", "CB_Grunt_DCA", 5},
        {kLineGrunt, "-1", "CB_Grunt_DCA", 0},
        {kLinePojazdy, "2147483647", "CB_pojazdyObc", 3},
        {kLineHwe, "1000", "UD_Traj_Hwe", 1000},
        {kLineHwe, "256", "UD_Traj_Hwe", 256},
        {kLineHwe, "5000", "UD_Traj_Hwe", 1000},
        {kLineHwe, "0", "UD_Traj_Hwe", 1},
        {kLineHwe, "-40", "UD_Traj_Hwe", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " <- '" + c.text + "'");
        const auto data = parseProject(withLine(initialFile(), c.line, c.text));
        ASSERT_TRUE(data);
        App app;
        applyProject(app, *data);
        const Control& ctl = *app.w.find(c.control);
        EXPECT_EQ(ctl.kind == ControlKind::UpDown ? ctl.position : ctl.itemIndex, c.expected);
    }
}

TEST(ProjectReader, ObstacleListIsReplacedAndANewObstacleGoesAfterIt) {
    App app;
    applyProject(app, *parseProject(initialFile())); // one all-zero entry
    // The new obstacle must not overwrite the all-zero entry, although that looks just like the
    // one a new window starts with.
    app.Przeszkody.add(5, 50);
    ASSERT_EQ(app.Przeszkody.entries().size(), 2u);
    EXPECT_EQ(app.Przeszkody.entries()[1].odleg, 50.0);
}

// Counts are checked against what the file holds. Obstacle index 3 means four entries of four
// lines, 16 in all, but only 15 lines follow index 44; a memo count of 1000 is far over the 60
// lines there are. Obstacle numbers need a decimal point, so "1,5" is refused here, though an edit
// field keeps the same text.
TEST(ProjectReader, LinesThatMustHoldNumbersOrFittingCountsAreRejected) {
    const struct {
        size_t line;
        const char* text;
    } cases[] = {
        {0, "abc"}, // text block count
        {0, "-1"},
        {0, "1000"}, // more lines than the file holds
        {0, "2147483647"},
        {kLineGrunt, "x"}, // item index
        {kLineGrunt, "2.0"},
        {kLineGrunt, ""},
        {kLineHwe, "99999999999"}, // position beyond an int
        {kLineObstacles, "-1"},    // highest obstacle index
        {kLineObstacles, "3"},     // more entries than lines left
        {kLineObstacles, "2000000000"},
        {kLineObstacles, "zero"},
        {kLineFirstDecimal, "1,5"}, // decimal number
        {kLineFirstDecimal, ""},
        {kLineFirstDecimal, "1e999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": '" + c.text + "'");
        EXPECT_FALSE(parseProject(withLine(initialFile(), c.line, c.text)));
    }
}

TEST(ProjectReader, LfOnlyFilesAndALastLineWithoutEndRead) {
    std::string lf = initialFile();
    std::string out;
    for (char ch : lf)
        if (ch != '\r') out += ch;
    out.pop_back(); // no end after the last line
    const auto data = parseProject(out);
    ASSERT_TRUE(data);
    EXPECT_TRUE(sameProject(*data, *parseProject(initialFile())));
}

// Sizes no project comes near are refused, never read into memory without end.
TEST(ProjectReader, OversizedFilesAndEndlessDevicesAreRefused) {
    // The count matches the lines that follow, but the count line itself brings the total to one
    // over the limit.
    std::string manyLines = std::to_string(kMaxProjectLines) + "\r\n";
    manyLines.append(kMaxProjectLines, '\n');
    EXPECT_FALSE(parseProject(manyLines));
    // The same count one line lower fits: the memo takes every line the file holds.
    manyLines = std::to_string(kMaxProjectLines - 1) + "\r\n";
    manyLines.append(kMaxProjectLines - 1, '\n');
    EXPECT_TRUE(parseProject(manyLines));

    test::TempDir dir;
    const std::string big = dir.file("duzy.krt");
    std::string bytes = initialFile();
    // Pads a readable project to one byte over the limit. The blanks only form a stray line after
    // the records, so it is the size that makes the file Invalid.
    bytes.resize(kMaxProjectFileBytes + 1, ' ');
    test::writeBytes(big, bytes);
    EXPECT_EQ(readProjectFile(big).status, ReadStatus::Invalid);
    EXPECT_EQ(readProjectFile("/dev/zero").status, ReadStatus::Invalid);
    EXPECT_EQ(readProjectFile(dir.file("brak.krt")).status, ReadStatus::NotOpened);
}

} // namespace
} // namespace kretos
