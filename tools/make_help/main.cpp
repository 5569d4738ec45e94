// Builds the help document "Pomoc.pdf" from its HTML source at build time.
//
//   kretos_make_help <source.html> <output.pdf>
//
// The text is laid out by QTextDocument on A4 pages with a running header and page numbers.
// Exits with a non-zero status (and a message) when the source cannot be read, the marker of
// the profile sketch is missing, or the PDF cannot be written.

#include "profile_sketch.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextFrame>

#include <cstdio>

namespace {

// The document is laid out in pixels of 96 per inch and scaled onto the PDF's resolution.
constexpr double kLayoutDpi = 96;
constexpr double kHeaderSpace = 34; // layout px above the text on every page but the first
constexpr double kFooterSpace = 34; // layout px below the text
const QString kSketchMarker = QStringLiteral("[[RYSUNEK-PROFILU]]");
const QString kRunningHead = QStringLiteral("KRETOS 2.0 – Obsługa programu");

int fail(const QString& message) {
    std::fprintf(stderr, "kretos_make_help: %s\n", qPrintable(message));
    return 1;
}

void paintFrame(QPainter& p, const QSizeF& page, int index, int count) {
    p.save();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(QPen(QColor(110, 110, 110), 0.6));
    if (index > 0) {
        const double y = kHeaderSpace - 14;
        p.drawText(QRectF(0, 0, page.width(), y - 3), Qt::AlignRight | Qt::AlignBottom,
                   kRunningHead);
        p.drawLine(QPointF(0, y), QPointF(page.width(), y));
    }
    const double y = page.height() - kFooterSpace + 12;
    p.drawLine(QPointF(0, y), QPointF(page.width(), y));
    p.drawText(QRectF(0, y + 3, page.width(), 16), Qt::AlignRight | Qt::AlignTop,
               QStringLiteral("Strona %1 z %2").arg(index + 1).arg(count));
    p.restore();
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: kretos_make_help <source.html> <output.pdf>"));

    QFile source(args[1]);
    if (!source.open(QIODevice::ReadOnly)) return fail(QStringLiteral("cannot read ") + args[1]);
    const QString html = QString::fromUtf8(source.readAll());

    QTextDocument doc;
    QFont base(QStringLiteral("Liberation Sans"));
    base.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    base.setPointSizeF(10);
    doc.setDefaultFont(base);
    doc.setHtml(html);
    if (kretos::help::insertProfileSketches(doc, kSketchMarker) == 0)
        return fail(QStringLiteral("the source has no ") + kSketchMarker);

    QPdfWriter writer(args[2]);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 14, 20, 12), QPageLayout::Millimeter);
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("KRETOS 2.0 – Obsługa programu"));
    writer.setCreator(QStringLiteral("KRETOS 2.0"));

    const double scale = writer.resolution() / kLayoutDpi;
    const QRect paintRect = writer.pageLayout().paintRectPixels(writer.resolution());
    const QSizeF page(paintRect.width() / scale, paintRect.height() / scale);

    // The root frame's margins repeat on every page of the layout, making room for the header
    // and the footer.
    QTextFrameFormat frame = doc.rootFrame()->frameFormat();
    frame.setMargin(0);
    frame.setTopMargin(kHeaderSpace);
    frame.setBottomMargin(kFooterSpace);
    doc.rootFrame()->setFrameFormat(frame);
    doc.setPageSize(page);
    const int pages = doc.pageCount();

    QPainter painter;
    if (!painter.begin(&writer)) return fail(QStringLiteral("cannot write ") + args[2]);
    painter.scale(scale, scale);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        doc.drawContents(&painter, QRectF(QPointF(0, i * page.height()), page));
        painter.restore();
        paintFrame(painter, page, i, pages);
    }
    if (!painter.end()) return fail(QStringLiteral("cannot finish ") + args[2]);
    if (QFileInfo(args[2]).size() == 0) return fail(QStringLiteral("empty output ") + args[2]);
    return 0;
}
