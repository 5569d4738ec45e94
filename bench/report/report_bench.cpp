// The report: from the window state to laid-out pages, to PDF bytes, and the same texts and
// pictures painted straight onto a PDF writer for comparison.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include "app/app.h"
#include "app/picture_layout.h"
#include "batch_run.h"
#include "report_fonts.h"
#include "report_generation.h"
#include "report_output.h"
#include "text_block.h"

namespace {

using namespace kretos;
using namespace kretos::report;

// A picture like a scanned page of formulas or a site sketch: shaded paper, lines of text
// and a few strokes, at about 150 dpi of its printed size.
void writePicture(const QString& path, QSize size, int seed) {
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient paper(0, 0, size.width(), size.height());
    paper.setColorAt(0, seed % 2 ? QColor(250, 248, 240) : QColor(250, 250, 250));
    paper.setColorAt(1, QColor(seed % 2 ? 225 : 230, 230, seed % 2 ? 238 : 230));
    p.fillRect(image.rect(), paper);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(designFont(QStringLiteral("Arial"), 22));
    for (int y = 40, i = 0; y < size.height() - 20; y += 34, ++i)
        p.drawText(30, y,
                   QStringLiteral("σ = N/A + M/W  (%1.%2)  Rmin = E·D / (2·σdop)  wzór %3")
                       .arg(seed)
                       .arg(i)
                       .arg(i * 7 + seed));
    p.setPen(QPen(seed % 2 ? QColor(40, 70, 140) : QColor(60, 60, 60), 5));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPoint(0, size.height() * i / 6), QPoint(size.width(), size.height() - i * 40));
    p.end();
    image.save(path, "JPEG", 90);
}

struct Fixture {
    QTemporaryDir dir;
    batch::BatchDialogs dialogs;
    App app{&dialogs};
    ReportDocument doc;

    Fixture() {
        const QString raport = dir.filePath("Raport");
        QDir().mkpath(raport);
        QFile::copy(QStringLiteral(KRETOS_SOURCE_DIR "/resources/Raport/Raport.fr3"),
                    raport + "/Raport.fr3");
        const struct {
            const char* name;
            QSize size;
        } pictures[] = {{"plaski", {1312, 635}},     {"nasyp", {1312, 635}},
                        {"ciek", {1312, 635}},       {"metodyka1", {975, 1668}},
                        {"metodyka2", {912, 1781}},  {"metodyka3", {1079, 2004}},
                        {"metodyka4", {1262, 1843}}, {"metodyka5", {1193, 1512}}};
        int seed = 0;
        for (const auto& p : pictures)
            writePicture(raport + "/" + QLatin1String(p.name) + ".jpg", p.size, ++seed);
        app.fmt = batch::separatorsFor(',');
        setDrawingWidth(app, 814);
        batch::computeEverything(app, nullptr);
        doc = generateReport(app, dir.path());
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_ReportLayout(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        ReportDocument doc = generateReport(f.app, f.dir.path());
        benchmark::DoNotOptimize(doc.pages.data());
    }
    state.counters["pages"] = f.doc.pageCount();
}
BENCHMARK(BM_ReportLayout)->Unit(benchmark::kMillisecond);

void BM_ReportPdf(benchmark::State& state) {
    Fixture& f = fixture();
    qsizetype bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = pdfBytes(f.doc);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

// The same texts, at the same places in the same fonts, and the same pictures, painted with
// plain drawText and drawImage: what any PDF of this report costs.
void BM_PdfBaseline(benchmark::State& state) {
    Fixture& f = fixture();
    const QFont font = designFont(QStringLiteral("Arial"), 40.0 / 3.0);
    qsizetype bytes = 0;
    for (auto _ : state) {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        writer.setResolution(1200);
        QPainter painter(&writer);
        painter.scale(1200 / 96.0, 1200 / 96.0);
        painter.setFont(font);
        for (int i = 0; i < f.doc.pageCount(); ++i) {
            if (i > 0) writer.newPage();
            const ReportPage& page = f.doc.pages[static_cast<size_t>(i)];
            for (const PlacedPicture& p : page.pictures)
                painter.drawImage(p.drawn, p.image);
            for (const PlacedTextLine& t : page.texts)
                painter.drawText(t.box.bottomLeft() - QPointF(0, 3), t.text);
        }
        painter.end();
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PdfBaseline)->Unit(benchmark::kMillisecond);

// Text of `n` characters: one run without a space (a pasted title or a line of digits), or
// Polish words with their spaces.
QString longText(qsizetype n, bool words) {
    const QString unit = words ? QStringLiteral("Przewiert sterowany rurą stalową Ø 273 mm, ")
                               : QStringLiteral("PrzewiertSterowanyRurąStalową273mm");
    QString text;
    text.reserve(n + unit.size());
    while (text.size() < n)
        text += unit;
    text.truncate(n);
    return text;
}

// One text object of the report's width (the title's font) laid out: time in proportion to
// the length, whatever the text (the complexity the library fits should be O(N)). Arguments:
// length, words (1) or one run without a space (0), wrapped (1) or not (0).
void BM_TextBlockLayout(benchmark::State& state) {
    const QString text = longText(state.range(0), state.range(1) != 0);
    TextObject style;
    style.fontFamily = QStringLiteral("Arial");
    style.fontPx = 19 * 96.0 / 72.0;
    const bool wrap = state.range(2) != 0;
    for (auto _ : state) {
        const TextBlock block = layoutTextBlock(text, style, 630, wrap);
        benchmark::DoNotOptimize(block.lines.data());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TextBlockLayout)
    ->ArgsProduct({{125'000, 250'000, 500'000, 1'000'000}, {0}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_TextBlockLayout)
    ->ArgsProduct({{125'000, 250'000, 500'000, 1'000'000}, {1}, {1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// One line that is not wrapped (the first look at an object that takes its text's width).
BENCHMARK(BM_TextBlockLayout)
    ->ArgsProduct({{125'000, 250'000, 500'000, 1'000'000}, {0}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The whole report with a title memo of N characters (one run without a space): from the
// window state to laid-out pages. A 1 MB memo takes well under 2 s.
void BM_ReportLongTitle(benchmark::State& state) {
    Fixture& f = fixture();
    const std::vector<std::string> saved = f.app.w.RE_Tytul.lines;
    f.app.w.RE_Tytul.lines = {longText(state.range(0), false).toStdString()};
    int pages = 0;
    for (auto _ : state) {
        ReportDocument doc = generateReport(f.app, f.dir.path());
        pages = doc.pageCount();
        benchmark::DoNotOptimize(doc.pages.data());
    }
    f.app.w.RE_Tytul.lines = saved;
    state.counters["pages"] = pages;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReportLongTitle)
    ->Arg(250'000)
    ->Arg(500'000)
    ->Arg(1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
