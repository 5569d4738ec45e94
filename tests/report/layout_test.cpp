// Laying a report out into pages: splitting, moving, growing, header and footer, margins.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "report_errors.h"
#include "report_fixture.h"
#include "report_fonts.h"
#include "report_layout.h"
#include "report_output.h"
#include "text_block.h"

namespace kretos::report {
namespace {

using test::bodyText;
using test::numberedLines;
using test::picture;
using test::titleText;

// The built-in page in design pixels.
const double kPageHeight = 297 * kPxPerMm;
const double kMargin = 21.1666666666667 * kPxPerMm;
const double kBandWidth = 210 * kPxPerMm - 2 * kMargin;
const double kBodyTop = 10.00125 * kPxPerMm + 35;
const double kFooterTop = kPageHeight - 10.00125 * kPxPerMm - 27;

class Layout : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ReportVariables vars;

    ReportDocument lay(const std::vector<ReportObject>& objects,
                       const ReportTemplate& tmpl = builtInTemplate()) {
        return layoutReport(tmpl, vars, objects, dir.path());
    }
    QString pictureFile(const char* name, QSize size = {600, 300}) {
        test::writePicture(dir.filePath(QString::fromLatin1(name)), size, "test");
        return QString::fromLatin1(name);
    }
    // The lines of one object, page by page.
    static std::vector<std::pair<int, PlacedTextLine>> linesOf(const ReportDocument& doc,
                                                               const QString& object) {
        std::vector<std::pair<int, PlacedTextLine>> out;
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PlacedTextLine& t : doc.pages[p].texts)
                if (t.object == object) out.emplace_back(p, t);
        return out;
    }
    static const PlacedPicture* pictureOf(const ReportDocument& doc, const QString& object,
                                          int* page) {
        for (int p = 0; p < doc.pageCount(); ++p)
            for (const PlacedPicture& pic : doc.pages[p].pictures)
                if (pic.object == object) {
                    *page = p;
                    return &pic;
                }
        return nullptr;
    }
};

TEST_F(Layout, TextBreaksBetweenLinesAndKeepsEveryLine) {
    const ReportDocument doc = lay({bodyText("Memo", 0, 73, numberedLines(100))});
    ASSERT_EQ(doc.pageCount(), 2);
    const auto lines = linesOf(doc, "Memo");
    ASSERT_EQ(lines.size(), 100u);
    int lastOnFirst = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const auto& [page, line] = lines[i];
        EXPECT_EQ(line.text, QStringLiteral("Wiersz %1").arg(i + 1));
        EXPECT_GE(line.box.top(), kBodyTop - 1e-6);
        EXPECT_LE(line.box.bottom(), kFooterTop + 1e-6) << "line " << i + 1 << " under the footer";
        if (page == 0) lastOnFirst = static_cast<int>(i);
    }
    // The first page is filled as far as a whole line goes; the rest starts at the body's top.
    const PlacedTextLine& last = lines[lastOnFirst].second;
    EXPECT_GT(last.box.bottom() + last.box.height(), kFooterTop);
    const PlacedTextLine& next = lines[lastOnFirst + 1].second;
    EXPECT_EQ(lines[lastOnFirst + 1].first, 1);
    EXPECT_NEAR(next.box.top(), kBodyTop, 1e-6);
}

TEST_F(Layout, PictureThatDoesNotFitMovesWholeAndTakesWhatFollows) {
    const std::string pic = pictureFile("site.jpg").toStdString();
    // 55 lines in a 900 px frame end near 820 px; the picture designed at 700 first moves below
    // them, then does not fit under them and goes to the next page; the text under it goes along.
    const ReportDocument doc =
        lay({bodyText("Memo", 0, 900, numberedLines(55)), picture("Site", 700, 630, 305, pic),
             bodyText("After", 1010, 40, "Pod rysunkiem")});
    int page = -1;
    const PlacedPicture* site = pictureOf(doc, "Site", &page);
    ASSERT_NE(site, nullptr);
    EXPECT_EQ(page, 1);
    EXPECT_NEAR(site->box.top(), kBodyTop, 1e-6);
    EXPECT_NEAR(site->box.height(), 305, 1e-6);
    const auto after = linesOf(doc, "After");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].first, 1);
    EXPECT_NEAR(after[0].second.box.top() - site->box.bottom(), 5 + kTextPadY, 1e-6);
}

// A drawing (a display list) flows like a picture and is never split; an object that begins a
// page does so only when something stands on the current one.
TEST_F(Layout, DrawingMovesWholeAndAnObjectCanBeginAPage) {
    ReportObject drawing;
    drawing.kind = ReportObject::Drawing;
    drawing.name = "Wykres";
    drawing.top = 73; // right under the memo's box, which grows over most of the page
    drawing.width = 600;
    drawing.height = 300;
    drawing.drawing.reset(600, 300);
    drawing.drawing.line(0, 0, 599, 299);
    ReportDocument doc = lay({bodyText("Memo", 0, 73, numberedLines(55)), drawing,
                              bodyText("After", 378, 40, "Pod wykresem")});
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_TRUE(doc.pages[0].drawings.empty());
    ASSERT_EQ(doc.pages[1].drawings.size(), 1u);
    const PlacedDrawing& placed = doc.pages[1].drawings[0];
    EXPECT_EQ(placed.object, "Wykres");
    EXPECT_NEAR(placed.box.top(), kBodyTop, 1e-6);
    EXPECT_EQ(placed.box.size(), QSizeF(600, 300));
    ASSERT_NE(placed.canvas, nullptr);
    EXPECT_EQ(placed.canvas->ops.size(), 2u);
    const auto after = linesOf(doc, "After");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after[0].first, 1);
    EXPECT_NEAR(after[0].second.box.top() - placed.box.bottom(), 5 + kTextPadY, 1e-6);

    // Beginning a page: after a short text it goes to page 2; alone it stays on page 1.
    ReportObject title = titleText("Nowa", 100, "Nowa strona");
    title.startsPage = true;
    doc = lay({bodyText("Memo", 0, 73, "Krótko"), title});
    ASSERT_EQ(doc.pageCount(), 2);
    ASSERT_EQ(linesOf(doc, "Nowa").size(), 1u);
    EXPECT_EQ(linesOf(doc, "Nowa")[0].first, 1);
    doc = lay({title});
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(linesOf(doc, "Nowa")[0].first, 0);
}

TEST_F(Layout, LongMemoGrowsAndWhatFollowsMovesDown) {
    // A "DATA:" memo of 60 lines in its 430 px box, the next title 25 px under the box.
    ReportDocument doc = lay({bodyText("Data", 0, 430, numberedLines(60)),
                              titleText("Title", 455, "Dane wyjściowe projektu")});
    const auto data = linesOf(doc, "Data");
    ASSERT_EQ(data.size(), 60u);
    const auto title = linesOf(doc, "Title");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0].first, 0);
    // It keeps the 25 px it was designed to have under the memo's frame.
    EXPECT_NEAR(title[0].second.box.top() - data.back().second.box.bottom(), 25 + 2 * kTextPadY,
                1e-6);
    ASSERT_EQ(writePngPages(doc, test::outputPath("long-memo"), 96), std::nullopt);
    // A memo that fits leaves the title where it was designed.
    doc = lay({bodyText("Data", 0, 430, "DATA:\n2026"),
               titleText("Title", 455, "Dane wyjściowe projektu")});
    EXPECT_NEAR(linesOf(doc, "Title")[0].second.box.top(), kBodyTop + 455 + kTextPadY, 1e-6);
}

TEST_F(Layout, HeaderAndFooterOnEveryPageWithThePageCount) {
    const std::string pic = pictureFile("page.jpg", {400, 600}).toStdString();
    std::vector<ReportObject> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(picture("P" + std::to_string(i), i * 900.0, 600, 900, pic));
    const ReportDocument doc = lay(objects);
    ASSERT_EQ(doc.pageCount(), 4);
    for (int p = 0; p < 4; ++p) {
        const QString text = doc.pageText(p);
        EXPECT_TRUE(text.contains("Obliczenia wykonano programem KRETOS")) << p;
        EXPECT_TRUE(text.contains("Horyzontalny przewiert sterowany – obliczenia projektowe"));
        EXPECT_TRUE(text.contains(QStringLiteral("Strona %1 z 4").arg(p + 1)))
            << text.toStdString();
        ASSERT_EQ(doc.pages[p].lines.size(), 2u); // the double rules of header and footer
        EXPECT_TRUE(doc.pages[p].lines[0].isDouble);
        // Nothing of the band over the header or the footer.
        for (const PlacedPicture& pic : doc.pages[p].pictures) {
            EXPECT_GE(pic.box.top(), kBodyTop - 1e-6);
            EXPECT_LE(pic.box.bottom(), kFooterTop + 1e-6);
        }
    }
    EXPECT_TRUE(doc.pageText(1).contains("Strona 2 z 4"));
}

TEST_F(Layout, MarginsSwapOnEvenPagesWhenMirrored) {
    ReportTemplate tmpl = builtInTemplate();
    tmpl.page.leftMm = 30;
    tmpl.page.rightMm = 10;
    const std::vector<ReportObject> objects = {bodyText("Memo", 0, 73, numberedLines(150))};
    for (bool mirrored : {true, false}) {
        tmpl.page.mirrorMargins = mirrored;
        const ReportDocument doc = lay(objects, tmpl);
        ASSERT_EQ(doc.pageCount(), 3);
        for (int p = 0; p < 3; ++p) {
            const double left = (mirrored && p == 1 ? 10 : 30) * kPxPerMm;
            EXPECT_NEAR(doc.pages[p].lines[0].line.x1(), left, 1e-6) << p << mirrored;
            // The body's text (centred 630 px in the band) follows the band.
            const double bandWidth = (210 - 40) * kPxPerMm;
            for (const PlacedTextLine& t : doc.pages[p].texts)
                if (t.object == "Memo") {
                    EXPECT_NEAR(t.box.left(), left + (bandWidth - 630) / 2 + kTextPadX, 1e-6);
                    break;
                }
        }
    }
}

TEST_F(Layout, TitleTakesItsTextsWidthAndIsCentredInTheBand) {
    const ReportDocument doc = lay({titleText("Title", 60, "Dane wyjściowe projektu"),
                                    titleText("Long", 200,
                                              "Horyzontalny przewiert sterowany rurą stalową "
                                              "pod rzeką, drogą krajową i torami kolejowymi")});
    const auto title = linesOf(doc, "Title");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].second.box.center().x(), kMargin + kBandWidth / 2, 0.01);
    EXPECT_NEAR(title[0].second.box.top(), kBodyTop + 60 + kTextPadY, 1e-6);
    // Wider than the band: it wraps inside the band rather than run off the page.
    const auto longTitle = linesOf(doc, "Long");
    ASSERT_EQ(longTitle.size(), 2u);
    EXPECT_GT(longTitle[1].second.box.top(), longTitle[0].second.box.bottom());
    for (const auto& [page, line] : longTitle) {
        EXPECT_GE(line.box.left(), kMargin);
        EXPECT_LE(line.box.right(), kMargin + kBandWidth);
        EXPECT_NEAR(line.box.center().x(), kMargin + kBandWidth / 2, 0.01);
    }
}

TEST_F(Layout, VariablesFillTheirBracketsAndTheTemplateGivesMpgr) {
    ReportObject input = bodyText("Input", 0, 100,
                                  "Średnica zewnętrzna |mm|: [D]\n"
                                  "Przyjęto minimalny promień gięcia rury wynikający z [mpgr]\n"
                                  "Nieznana: [brak]");
    input.exprDelimiters = "[,]";
    vars = templateVariables(builtInTemplate());
    vars.set("D", quoteReportText("508,0 'x'"));
    ReportDocument doc = lay({input});
    QString text = doc.pageText(0);
    EXPECT_TRUE(text.contains("Średnica zewnętrzna |mm|: 508,0 'x'\n"));
    EXPECT_TRUE(text.contains("wynikający z nie wybrano\n"));
    EXPECT_TRUE(text.contains("Nieznana: [brak]\n"));
    vars.set("mpgr", quoteReportText("wytycznych DCA"));
    EXPECT_TRUE(lay({input}).pageText(0).contains("wynikający z wytycznych DCA\n"));
    // Without delimiters the brackets print as written.
    input.exprDelimiters.clear();
    EXPECT_TRUE(lay({input}).pageText(0).contains("|mm|: [D]\n"));
}

TEST_F(Layout, PictureIsStoredAtAbout200DpiOfItsPrintedSize) {
    const std::string big = pictureFile("big.jpg", {2400, 1162}).toStdString();
    const std::string small = pictureFile("small.jpg", {300, 145}).toStdString();
    const ReportDocument doc =
        lay({picture("Big", 0, 630, 305, big), picture("Small", 400, 630, 305, small)});
    int page = 0;
    const PlacedPicture* b = pictureOf(doc, "Big", &page);
    ASSERT_NE(b, nullptr);
    EXPECT_NEAR(b->image.width(), b->drawn.width() * 200 / 96, 1.0);
    // Proportions kept inside the 630 x 305 frame.
    EXPECT_NEAR(b->drawn.width() / b->drawn.height(), 2400.0 / 1162, 0.01);
    EXPECT_EQ(pictureOf(doc, "Small", &page)->image.width(), 300); // never enlarged
}

TEST_F(Layout, PictureThatCannotBeLoadedStopsTheReport) {
    QFile broken(dir.filePath("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    for (const char* file : {"Raport/nasyp.jpg", "broken.jpg"}) {
        try {
            lay({picture("Site", 0, 630, 305, file)});
            ADD_FAILURE() << "no error for " << file;
        } catch (const ReportPictureError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Nie można wczytać rysunku \"") + file + "\"");
        }
    }
}

TEST_F(Layout, EmptyBandStillGivesOnePageWithHeaderAndFooter) {
    const ReportDocument doc = lay({});
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.pageText(0).contains("Strona 1 z 1"));
}

// A picture repeated on every page (a header's logo, scaled down for print) is one image,
// stored once in the PDF and referenced from every page.
TEST_F(Layout, APictureOnEveryPageIsStoredOnce) {
    ReportTemplate tmpl = builtInTemplate();
    for (Band& band : tmpl.bands) {
        if (band.kind != BandKind::PageHeader) continue;
        PictureObject logo;
        logo.name = "Logo";
        logo.file = pictureFile("logo.jpg", {800, 200});
        logo.width = 100;
        logo.height = 25;
        band.objects.push_back(logo);
    }
    const ReportDocument doc = lay({bodyText("Memo", 0, 73, numberedLines(300))}, tmpl);
    ASSERT_GE(doc.pageCount(), 5);
    const qint64 key = doc.pages[0].pictures.at(0).image.cacheKey();
    EXPECT_LT(doc.pages[0].pictures[0].image.width(), 800); // scaled for print
    for (const ReportPage& page : doc.pages) {
        ASSERT_EQ(page.pictures.size(), 1u);
        EXPECT_EQ(page.pictures[0].image.cacheKey(), key);
    }
    EXPECT_EQ(pdfBytes(doc).count("/Subtype /Image"), 1);
}

// Page numbers in a page header cost their length on every page: a template whose header
// holds thousands of them is refused on a long report, before its pages are filled.
TEST_F(Layout, ATemplateWhoseHeaderGrowsBeyondBoundsIsRefused) {
    ReportTemplate tmpl = builtInTemplate();
    for (Band& band : tmpl.bands) {
        if (band.kind != BandKind::PageHeader) continue;
        for (int i = 0; i < 497; ++i) {
            TextObject t;
            t.name = QStringLiteral("Numer%1").arg(i);
            t.width = 600;
            t.height = 10;
            t.exprOpen = "[";
            t.exprClose = "]";
            t.text = QStringLiteral("[PAGE#]").repeated(230);
            band.objects.push_back(t);
        }
    }
    EXPECT_THROW(lay({bodyText("Memo", 0, 73, numberedLines(5000))}, tmpl), ReportTemplateTooLarge);
    // On a page of its own the same header is laid out: 114 310 characters.
    const ReportDocument doc = lay({bodyText("Memo", 0, 73, "Krótko")}, tmpl);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.pageText(0).count(u'1'), 497 * 230 + 2); // and "Strona 1 z 1"
}

// A long text is laid out a window at a time; whatever the window, the lines are those of the
// text laid out whole: their texts, places, sizes and glyphs.
TEST(TextBlockWindows, GiveTheLinesOfTheWholeText) {
    ensureReportFonts();
    const QString words = QStringLiteral("Horyzontalny przewiert sterowany rurą stalową Ø 273 mm "
                                         "(L = 1 234,5 m), „Inwestycja” – etap II; ");
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"words", words.repeated(12)},
        {"one word", QStringLiteral("PrzewiertSterowanyRurąStalową").repeated(20)},
        {"digits", QStringLiteral("1234567890").repeated(60)},
        {"paragraphs", (words + "\n\n" + words.repeated(3) + "\r\n").repeated(4) + "koniec\n"},
        {"spaces", QStringLiteral("a    b        c ").repeated(50)},
        {"empty", QString()},
    };
    TextObject style;
    for (const auto& [name, text] : texts)
        for (const bool wrap : {true, false})
            for (const qsizetype window : {7, 40, 300}) {
                SCOPED_TRACE(std::string(name) + (wrap ? " wrapped" : " not wrapped") +
                             ", window " + std::to_string(window));
                style.hAlign = window == 40 ? HAlign::Center : HAlign::Left;
                const TextBlock whole = layoutTextBlock(text, style, 630, wrap, 0);
                const TextBlock windowed = layoutTextBlock(text, style, 630, wrap, window);
                ASSERT_EQ(windowed.lines.size(), whole.lines.size());
                EXPECT_EQ(windowed.naturalWidth, whole.naturalWidth);
                EXPECT_EQ(windowed.contentHeight, whole.contentHeight);
                for (size_t i = 0; i < whole.lines.size(); ++i) {
                    const TextBlockLine& a = windowed.lines[i];
                    const TextBlockLine& b = whole.lines[i];
                    EXPECT_EQ(a.text, b.text) << i;
                    EXPECT_EQ(a.x, b.x) << i;
                    EXPECT_EQ(a.top, b.top) << i;
                    EXPECT_EQ(a.width, b.width) << i;
                    EXPECT_EQ(a.height, b.height) << i;
                    ASSERT_EQ(a.runs.size(), b.runs.size()) << i;
                    for (qsizetype r = 0; r < a.runs.size(); ++r) {
                        EXPECT_EQ(a.runs[r].glyphIndexes(), b.runs[r].glyphIndexes()) << i;
                        EXPECT_EQ(a.runs[r].positions(), b.runs[r].positions()) << i;
                    }
                }
            }
    // The program's own calls lay a text out whole up to 16 384 characters.
    const QString medium = words.repeated(100);
    ASSERT_LT(medium.size(), 16384);
    const TextBlock block = layoutTextBlock(medium, style, 630, true);
    EXPECT_EQ(block.lines.size(), layoutTextBlock(medium, style, 630, true, 0).lines.size());
}

} // namespace
} // namespace kretos::report
