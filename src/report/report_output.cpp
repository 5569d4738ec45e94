/*
 * Turns a laid-out report into PDF or PNG files. Both formats draw through the document's own page
 * painting and differ in the scale and the surface they paint on. Writing to disk takes two steps:
 * a prepare function renders the content and hands it to an OutputFiles, and a later commit puts
 * it in place, so one commit can cover several files. The file functions report failure as a
 * message and success as nullopt.
 */
#include "report_output.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cmath>

namespace kretos::report {
namespace {

using render::cannotSave;
using render::FileError;

// A PDF begins with "%PDF-" within its first kilobyte; an empty file is taken as one.
bool looksLikePdf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return true; // the writing itself will say why
    const QByteArray head = file.read(1024);
    return head.isEmpty() || head.contains("%PDF-");
}

// QPageSize is given upright and the orientation turns it, so a wide page is transposed first: 297
// × 210 mm becomes a 210 × 297 mm size with Landscape. A square page counts as portrait.
QPageLayout pageLayout(const ReportDocument& doc) {
    const QSizeF mm = doc.pageSizeMm();
    const bool landscape = mm.width() > mm.height();
    const QSizeF portrait = landscape ? mm.transposed() : mm;
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

} // namespace

bool paintReport(const ReportDocument& doc, QPagedPaintDevice& device, int from, int to) {
    const QSizeF mm = doc.pageSizeMm();
    // Written as a negated test so that NaN sizes are turned away too.
    if (!(mm.width() > 0 && mm.height() > 0) || doc.pageCount() == 0) return false;
    // A `to` of zero, below zero or past the end means the last page, while a `from` out of range
    // is refused.
    if (to <= 0 || to > doc.pageCount()) to = doc.pageCount();
    if (from < 1 || from > to) return false;
    // The layout has to be set before the painter begins, because begin already opens the first
    // page.
    if (!device.setPageLayout(pageLayout(doc))) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    // Pages are drawn in 96-dpi pixels, so this is the number of device dots per pixel: 1200 / 96
    // = 12.5 at the resolution writePdf sets.
    const double sx = device.logicalDpiX() / 96.0, sy = device.logicalDpiY() / 96.0;
    for (int i = from - 1; i < to; ++i) {
        // The device already stands on its first page, so a new one is requested only from the
        // second painted page on.
        if (i > from - 1 && !device.newPage()) return false;
        painter.save();
        painter.scale(sx, sy);
        doc.paintPage(painter, i);
        painter.restore();
    }
    return painter.end();
}

bool writePdf(const ReportDocument& doc, QIODevice& device, const QString& title) {
    QPdfWriter writer(&device);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("KRETOS"));
    writer.setResolution(1200);
    return paintReport(doc, writer);
}

QByteArray pdfBytes(const ReportDocument& doc, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for failure, and preparePdfFile tests for exactly that.
    if (!writePdf(doc, buffer, title)) return {};
    buffer.close();
    return bytes;
}

std::optional<QString> preparePdfFile(const ReportDocument& doc, const QString& path,
                                      render::OutputFiles& files, const QString& title) {
    // An existing file other than a PDF (a project named by mistake, a letter) is never
    // replaced by a report; an empty file is, as a name made ready for it.
    if (FileError refused = files.refusal(path)) return cannotSave(path, refused);
    // The content check reads the file that replacedFile gives for `path`, and only if it exists
    // as a regular file; a new name passes.
    const QString existing = render::replacedFile(path);
    if (QFileInfo(existing).isFile() && !looksLikePdf(existing))
        return cannotSave(path, FileError::refused("istniejący plik nie jest dokumentem PDF"));
    // The whole PDF is made first; only then is anything written.
    const QByteArray bytes = pdfBytes(doc, title);
    if (bytes.isEmpty()) return cannotSave(path);
    if (FileError error = files.prepare(path, bytes)) return cannotSave(path, error);
    return std::nullopt;
}

std::optional<QString> writePdfFile(const ReportDocument& doc, const QString& path,
                                    const QString& title) {
    render::OutputFiles files;
    // Returning here skips the commit, so nothing prepared is put in place.
    if (auto error = preparePdfFile(doc, path, files, title)) return error;
    if (auto failed = files.commit()) return cannotSave(path, failed->error);
    return std::nullopt;
}

QImage renderPage(const ReportDocument& doc, int index, double dpi) {
    // An A4 page is about 793.7 × 1122.5 px at 96 dpi; at 150 dpi that becomes 1240 × 1754 after
    // rounding.
    const QSizeF px = doc.pageSizePx() * (dpi / 96.0);
    QImage image(qMax(1, qRound(px.width())), qMax(1, qRound(px.height())), QImage::Format_RGB32);
    // Both sides are at least one pixel, so a null image means it could not be created at that
    // size. Callers must test for it.
    if (image.isNull()) return image;
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    doc.paintPage(painter, index, QRectF(QPointF(0, 0), QSizeF(image.size())));
    return image;
}

QString pngPageName(int index) {
    return QStringLiteral("strona-%1.png").arg(index + 1, 3, 10, QLatin1Char('0'));
}

std::optional<QString> preparePngPages(const ReportDocument& doc, const QString& dir, double dpi,
                                       render::OutputFiles& files) {
    const QFileInfo folder(dir);
    if (folder.exists() && !folder.isDir())
        return cannotSave(dir, FileError::refused("to nie jest folder"));
    if (!files.makeFolder(dir)) return cannotSave(dir);
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString path = QDir(dir).filePath(pngPageName(i));
        // Each image is released before the next page is rendered, so this loop holds one page
        // bitmap at a time.
        const QImage image = renderPage(doc, i, dpi);
        if (image.isNull()) return cannotSave(path);
        FileError error =
            files.prepare(path, [&image](QIODevice& device) { return image.save(&device, "PNG"); });
        if (error) return cannotSave(path, error);
    }
    return std::nullopt;
}

int removeOtherPages(const QString& dir, int pageCount) {
    int removed = 0;
    static const QRegularExpression pageName(QStringLiteral("^strona-(\\d{3,})\\.png$"));
    const QFileInfoList entries =
        QDir(dir).entryInfoList({QStringLiteral("strona-*.png")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& entry : entries) {
        const QRegularExpressionMatch match = pageName.match(entry.fileName());
        if (!match.hasMatch() || entry.isSymLink()) continue;
        bool ok = false;
        // toInt fails on a number too large for an int, and such a file stays. Rebuilding the name
        // catches extra zeros: "strona-0012.png" gives 12, whose page name is "strona-012.png", so
        // that file is kept.
        const int number = match.captured(1).toInt(&ok);
        // Only names this program gives its pages, beyond the report's last page.
        if (!ok || number <= pageCount || pngPageName(number - 1) != entry.fileName()) continue;
        if (QFile::remove(entry.filePath())) ++removed;
    }
    return removed;
}

std::optional<QString> writePngPages(const ReportDocument& doc, const QString& dir, double dpi) {
    render::OutputFiles files;
    if (auto error = preparePngPages(doc, dir, dpi, files)) return error;
    if (auto failed = files.commit()) return cannotSave(failed->path, failed->error);
    // Old pages are removed only after the commit has succeeded, so a failed write costs none of
    // them.
    removeOtherPages(dir, doc.pageCount());
    return std::nullopt;
}

} // namespace kretos::report
