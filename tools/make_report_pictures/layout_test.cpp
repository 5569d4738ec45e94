// The formula typesetter and the page layout of the methodology pages.

#include "formula.h"
#include "page_writer.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace kretos::pictures {
namespace {

// Compares measured sizes of typeset markup, then runs the page writer on a small canvas and reads
// back its problem list. The formula checks are relative, one markup against another plus a margin
// in pixels, so they do not pin exact font metrics. The page checks share a fixture that supplies
// a fresh image and painter to every test. All of them need the application object that main
// creates before the tests run.
TEST(Formula, FractionStacksItsPartsAboveAndBelowTheLine) {
    const Formula plain(QStringLiteral("D · E"), 10);
    const Formula fraction(QStringLiteral("\\f{D · E}{1000 · 2R_{CB}}"), 10);
    const Formula denominator(QStringLiteral("1000 · 2R_{CB}"), 10);
    // As wide as its wider part (plus a little), and much taller than one line.
    EXPECT_GE(fraction.width(), denominator.width());
    EXPECT_LT(fraction.width(), denominator.width() + 5);
    EXPECT_GT(fraction.ascent(), plain.ascent() + 3);
    EXPECT_GT(fraction.descent(), plain.descent() + 3);
}

// "Rmin" has the same letters as "R_{min}", so the width difference comes from the script size
// alone.
TEST(Formula, ScriptsAreSmallerAndShifted) {
    const Formula base(QStringLiteral("R"), 10);
    const Formula sub(QStringLiteral("R_{min}"), 10);
    const Formula flat(QStringLiteral("Rmin"), 10);
    const Formula sup(QStringLiteral("α^2"), 10);
    EXPECT_LT(sub.width(), flat.width()); // the index is set smaller
    EXPECT_GT(sub.descent(), base.descent());
    EXPECT_GT(sup.ascent(), base.ascent());
}

// The width margin of 5 counts the parentheses and the exponent together.
TEST(Formula, RootAndBracketsGrowWithTheirContent) {
    const Formula small(QStringLiteral("\\s{H}"), 10);
    const Formula tall(QStringLiteral("\\s{\\f{D}{1000}}"), 10);
    EXPECT_GT(tall.ascent() + tall.descent(), small.ascent() + small.descent() + 8);
    const Formula paren(QStringLiteral("\\p{\\f{t}{D}}^2"), 10);
    const Formula bare(QStringLiteral("\\f{t}{D}"), 10);
    EXPECT_GT(paren.width(), bare.width() + 5);
    EXPECT_GE(paren.ascent(), bare.ascent());
}

class Page : public ::testing::Test {
protected:
    // The image must stay declared before the painter: members are built in this order and
    // destroyed in reverse, so the painter ends before its image goes.
    QImage image{300, 200, QImage::Format_RGB32};
    QPainter painter{&image};
};

TEST_F(Page, ThatFitsHasNoProblems) {
    PageWriter w(painter, QSizeF(300, 200), PageStyle{});
    w.title(QStringLiteral("Tytuł"));
    w.text(QStringLiteral("Krótki tekst z indeksem R<sub>min</sub>."));
    w.formula(QStringLiteral("L3 = L − L1 − L2 − L4 − L5"));
    EXPECT_TRUE(w.problems().isEmpty()) << w.problems().join(u'\n').toStdString();
}

TEST_F(Page, TooTallOrTooWideIsReported) {
    PageWriter tall(painter, QSizeF(300, 200), PageStyle{});
    // Twelve fractions in 200 px would have to fit in under 17 px each, title or not.
    for (int i = 0; i < 12; ++i)
        tall.formula(QStringLiteral("\\f{a}{b}"));
    // Overflow must give a single entry, however many formulas fall outside. ASSERT stops here,
    // because indexing an empty list below would be invalid.
    ASSERT_EQ(tall.problems().size(), 1);
    EXPECT_TRUE(tall.problems()[0].startsWith(QStringLiteral("too tall")));

    // A second writer on the same painter starts with its own empty list, so the height problem
    // above is not counted again.
    PageWriter wide(painter, QSizeF(300, 200), PageStyle{});
    wide.formula(QStringLiteral("q = 1024,50674230557 + 2288,2856611904 H − 748,674233790233 H^2"));
    ASSERT_EQ(wide.problems().size(), 1);
    EXPECT_TRUE(wide.problems()[0].startsWith(QStringLiteral("too wide")));
}

} // namespace
} // namespace kretos::pictures

int main(int argc, char** argv) {
    // Also when the tests are listed at build time, outside CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt reads the platform variable when the application is constructed, so it has to be set
    // before this line.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
