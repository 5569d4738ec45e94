// The template reader: the shipped template, unknown content, broken and absurd files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>

#include "template_reader.h"

namespace kretos::report {
namespace {

// Differs from the built-in layout in ways a test can see: a left margin of 20 and no page header.
// The "truncated" case cuts its last 20 characters, which are the 16 of the closing root tag, the
// line break and the three that end the band, so the text stops inside the height attribute.
const QByteArray kMinimal = R"(<kretos-report>
  <page width="210" height="297" left-margin="20" right-margin="20" top-margin="10"
        bottom-margin="10"/>
  <band kind="master-data" name="MasterData1" height="20"/>
</kretos-report>)";

// Wraps a fragment in a document that has the required master-data band, so that a refusal comes
// from the fragment and not from its surroundings. pageAttributes land after width and height in
// the same page element.
QByteArray withBand(const QByteArray& bandContent, const QByteArray& pageAttributes = {}) {
    return "<kretos-report><page width=\"210\" height=\"297\" " + pageAttributes +
           "/><band kind=\"master-data\" name=\"MasterData1\" height=\"20\">" + bandContent +
           "</band></kretos-report>";
}

TEST(TemplateReader, ShippedTemplateIsTheBuiltInLayout) {
    const auto shipped =
        readReportTemplate(QStringLiteral(KRETOS_SOURCE_DIR "/resources/Raport/Raport.fr3"));
    // Fatal, because the lines below dereference the optional.
    ASSERT_TRUE(shipped.has_value());
    EXPECT_TRUE(*shipped == builtInTemplate());
    // Equality alone would still hold if the file and the built-in layout changed together, so
    // some values are pinned as numbers. The heights 35 and 27 are also the ones
    // profile_section_test.cpp uses to work out its printable area.
    const PageSetup& p = shipped->page;
    EXPECT_DOUBLE_EQ(p.leftMm, 21.1666666666667);
    EXPECT_DOUBLE_EQ(p.topMm, 10.00125);
    EXPECT_TRUE(p.mirrorMargins);
    ASSERT_NE(shipped->band(QStringLiteral("PageHeader1")), nullptr);
    EXPECT_EQ(shipped->band(QStringLiteral("PageHeader1"))->height, 35);
    EXPECT_EQ(shipped->band(QStringLiteral("PageFooter1"))->height, 27);
    EXPECT_EQ(shipped->band(kMasterDataBand)->height, 20);
}

TEST(TemplateReader, UnknownElementsAndAttributesAreSkipped) {
    const auto t = parseReportTemplate(R"(<?xml version="1.0"?>
<kretos-report version="7" colour-scheme="dark">
  <script>system("rm -rf /")</script>
  <page width="210" height="297" paper="A4" left-margin="20"/>
  <band kind="master-data" name="MasterData1" height="20" shade="1">
    <chart kind="pie"><data/></chart>
    <text name="T" left="5" top="6" width="100" height="20" glow="yes" font-pt="12"
          halign="center" expressions="[,]">A <b>bold</b> [D]</text>
  </band>
  <band kind="page-footer" name="F" height="27"><unknown/></band>
</kretos-report>)");
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->page.leftMm, 20);
    ASSERT_EQ(t->bands.size(), 2u);
    // The chart and the element nested in it leave no object behind, so the text that follows them
    // comes first.
    ASSERT_EQ(t->bands[0].objects.size(), 1u);
    // std::get throws if the object is of another kind, so this line checks the type as well.
    const auto& text = std::get<TextObject>(t->bands[0].objects[0]);
    // Both spaces around the skipped element stay, hence two in a row.
    EXPECT_EQ(text.text, "A  [D]"); // the child element is skipped, the text kept
    // 12 pt at 96 pixels per inch: 12 * 96 / 72 = 16.
    EXPECT_DOUBLE_EQ(text.fontPx, 16);
    EXPECT_EQ(text.hAlign, HAlign::Center);
    // The attribute "[,]" is split at its comma into the opening and the closing delimiter.
    EXPECT_EQ(text.exprOpen, "[");
    EXPECT_EQ(text.exprClose, "]");
}

// The two readers report failure differently: readReportTemplate returns an empty optional, while
// loadReportTemplate falls back to the built-in layout.
TEST(TemplateReader, MissingFileGivesTheBuiltInLayout) {
    QTemporaryDir dir;
    EXPECT_FALSE(readReportTemplate(dir.filePath("Raport/Raport.fr3")).has_value());
    EXPECT_TRUE(loadReportTemplate(dir.path()) == builtInTemplate());
    // A folder where the file should be is no template either.
    QDir().mkpath(dir.filePath("Raport/Raport.fr3"));
    EXPECT_TRUE(loadReportTemplate(dir.path()) == builtInTemplate());
}

TEST(TemplateReader, ReadableTemplateReplacesTheBuiltIn) {
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("Raport"));
    QFile f(dir.filePath("Raport/Raport.fr3"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kMinimal);
    // Closing flushes the buffered bytes, so the load below sees the whole file.
    f.close();
    const ReportTemplate t = loadReportTemplate(dir.path());
    EXPECT_FALSE(t == builtInTemplate());
    EXPECT_EQ(t.page.leftMm, 20);
    // The file replaces the built-in layout as a whole: a band it leaves out is not filled in from
    // there.
    EXPECT_EQ(t.band(BandKind::PageHeader), nullptr);
}

struct BrokenCase {
    const char* what;
    QByteArray xml;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenCase. It makes a failing case print its description and not its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.what;
}

class BrokenTemplate : public ::testing::TestWithParam<BrokenCase> {};

// Refusal means an empty optional; an exception from the parser would fail the test too.
TEST_P(BrokenTemplate, IsRefused) {
    EXPECT_FALSE(parseReportTemplate(GetParam().xml).has_value()) << GetParam().what;
}

// Serves both sides of the limit: kMaxObjectsPerBand + 1 lines must be refused, exactly
// kMaxObjectsPerBand accepted.
QByteArray manyObjects(int n) {
    QByteArray band;
    for (int i = 0; i < n; ++i)
        band += "<line width=\"10\"/>";
    return withBand(band);
}

// Each case has its own reason to be refused. The margins of 150 and 150 add up to 300 on a page
// 210 wide, and the last case fills its text with kMaxTemplateBytes characters, so the markup
// around them takes it over the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplate,
    ::testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"truncated", kMinimal.left(kMinimal.size() - 20)},
        BrokenCase{"not closed", "<kretos-report><band kind=\"master-data\" name=\"MasterData1\">"},
        BrokenCase{"wrong root",
                   "<report><band kind=\"master-data\" name=\"MasterData1\"/></report>"},
        BrokenCase{"no master data", "<kretos-report><page/></kretos-report>"},
        BrokenCase{"master data of another name",
                   "<kretos-report><band kind=\"master-data\" name=\"Dane\"/></kretos-report>"},
        BrokenCase{"band of no kind",
                   "<kretos-report><band name=\"MasterData1\"/></kretos-report>"},
        BrokenCase{"not a number", withBand("<text width=\"wide\">x</text>")},
        BrokenCase{"infinite", withBand("<text width=\"inf\">x</text>")},
        BrokenCase{"page of a kilometre", withBand({}, "width=\"1000000\"")},
        BrokenCase{"margins larger than the page",
                   withBand({}, "left-margin=\"150\" right-margin=\"150\"")},
        BrokenCase{"huge font", withBand("<text font-px=\"100000\">x</text>")},
        BrokenCase{"huge object", withBand("<picture width=\"1e9\" height=\"10\"/>")},
        BrokenCase{"bad colour", withBand("<line color=\"no-such-colour\"/>")},
        BrokenCase{"bad flag", withBand("<text word-wrap=\"maybe\">x</text>")},
        BrokenCase{"bad delimiters", withBand("<text expressions=\"[\">x</text>")},
        BrokenCase{"too many objects", manyObjects(kMaxObjectsPerBand + 1)},
        BrokenCase{"header fills the page",
                   "<kretos-report><band kind=\"page-header\" name=\"H\" height=\"1100\"/>"
                   "<band kind=\"master-data\" name=\"MasterData1\"/></kretos-report>"},
        BrokenCase{"larger than 1 MiB",
                   withBand("<text>" + QByteArray(kMaxTemplateBytes, 'x') + "</text>")}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) {
        // Test names may hold only letters, digits and underscores, so "not a number" becomes
        // "not_a_number". They must also be unique: two descriptions that differ only in
        // punctuation would clash.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Also shows that the wrapper and the line elements are acceptable in themselves, so the "too many
// objects" case is refused for its count alone.
TEST(TemplateReader, BoundsAreNotTooTight) {
    EXPECT_TRUE(parseReportTemplate(manyObjects(kMaxObjectsPerBand)).has_value());
}

} // namespace
} // namespace kretos::report
