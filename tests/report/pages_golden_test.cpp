// The report's pages with the panel's choices as the program starts them, item by item, against
// a record taken before the optional profile section existed: that section, left off, must not
// move a single line, picture or rule of the pages the program always made.
// KRETOS_RECORD_GOLDEN=1 rewrites the records in the source tree (only when the pages are meant
// to change).
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "app/app.h"
#include "app/picture_layout.h"
#include "batch_run.h"
#include "case_names.h"
#include "report_fixture.h"
#include "report_generation.h"

namespace kretos::report {
namespace {

QString num(double v) {
    return QString::number(v, 'f', 2);
}
QString rect(const QRectF& r) {
    return num(r.left()) + ' ' + num(r.top()) + ' ' + num(r.width()) + ' ' + num(r.height());
}

// Every item of every page with its place to a hundredth of a design pixel.
QString pageDump(const ReportDocument& doc) {
    QString out;
    QTextStream s(&out);
    s << "pages " << doc.pageCount() << '\n';
    for (int i = 0; i < doc.pageCount(); ++i) {
        const ReportPage& page = doc.pages[static_cast<size_t>(i)];
        s << "page " << i + 1 << '\n';
        for (const PlacedPicture& p : page.pictures)
            s << "picture " << p.object << ' ' << p.file << " | " << rect(p.box) << " | "
              << rect(p.drawn) << '\n';
        for (const PlacedLine& l : page.lines)
            s << "line " << l.object << ' ' << num(l.line.x1()) << ' ' << num(l.line.y1()) << ' '
              << num(l.line.x2()) << ' ' << num(l.line.y2()) << ' ' << num(l.width) << ' '
              << l.isDouble << '\n';
        for (const PlacedTextLine& t : page.texts)
            s << "text " << t.object << " | " << rect(t.box) << " | " << t.text << '\n';
    }
    return out;
}

struct GoldenCase {
    const char* file;
    bool dane, sila, metodyka;
    int picture; // 0 plaski, 1 nasyp, 2 ciek
};

class PagesGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PagesGolden, PagesAreThoseRecordedBeforeTheProfileSection) {
    const GoldenCase& c = GetParam();
    QTemporaryDir dir;
    test::makeProgramFolder(dir.path());
    batch::BatchDialogs dialogs;
    App app(&dialogs);
    app.fmt = batch::separatorsFor(',');
    setDrawingWidth(app, 814);
    ASSERT_FALSE(batch::computeEverything(app, nullptr).has_value());
    app.w.CB_DaneOprac.checked = c.dane;
    app.w.CB_SilaInst.checked = c.sila;
    app.w.CB_SilaInst_MO.checked = c.metodyka;
    app.w.RB_TerenPlaski.checked = c.picture == 0;
    app.w.RB_Nasyp.checked = c.picture == 1;
    app.w.RB_CiekWodny.checked = c.picture == 2;

    const QString dump = pageDump(generateReport(app, dir.path()));
    const QString path = QStringLiteral(KRETOS_SOURCE_DIR "/tests/report/golden/") + c.file;
    QFile file(path);
    if (qEnvironmentVariableIsSet("KRETOS_RECORD_GOLDEN")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(dump.toUtf8());
        file.close();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList actual = dump.split('\n');
    ASSERT_EQ(actual.first(), expected.first()); // the page count
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? actual[i] : QString("(none)");
        const QString e = i < expected.size() ? expected[i] : QString("(none)");
        ASSERT_EQ(a.toStdString(), e.toStdString()) << "item " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    StartStates, PagesGolden,
    ::testing::Values(GoldenCase{"all_sections.txt", true, true, true, 0},
                      GoldenCase{"input_and_results_ciek.txt", false, true, false, 2},
                      GoldenCase{"no_sections.txt", false, false, false, 0}),
    kretos::testing::namedBy([](const GoldenCase& c) { return std::string(c.file); }));

} // namespace
} // namespace kretos::report
