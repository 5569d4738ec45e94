#include "report_output.h"

#include <QBuffer>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace kretos::report {
namespace {

QString cannotWrite(const QString& path) {
    return QStringLiteral("Nie można zapisać pliku \"%1\"").arg(QDir::toNativeSeparators(path));
}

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
    if (!(mm.width() > 0 && mm.height() > 0) || doc.pageCount() == 0) return false;
    if (to <= 0 || to > doc.pageCount()) to = doc.pageCount();
    if (from < 1 || from > to) return false;
    if (!device.setPageLayout(pageLayout(doc))) return false;
    QPainter painter;
    if (!painter.begin(&device)) return false;
    const double sx = device.logicalDpiX() / 96.0, sy = device.logicalDpiY() / 96.0;
    for (int i = from - 1; i < to; ++i) {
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
    if (!writePdf(doc, buffer, title)) return {};
    buffer.close();
    return bytes;
}

std::optional<QString> writePdfFile(const ReportDocument& doc, const QString& path,
                                    const QString& title) {
    // The whole PDF is made first; only then is the file written, through a temporary file
    // that replaces it at the end.
    const QByteArray bytes = pdfBytes(doc, title);
    if (bytes.isEmpty()) return cannotWrite(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return cannotWrite(path);
    return std::nullopt;
}

QImage renderPage(const ReportDocument& doc, int index, double dpi) {
    const QSizeF px = doc.pageSizePx() * (dpi / 96.0);
    QImage image(qMax(1, qRound(px.width())), qMax(1, qRound(px.height())), QImage::Format_RGB32);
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

std::optional<QString> writePngPages(const ReportDocument& doc, const QString& dir, double dpi) {
    if (!QDir().mkpath(dir)) return cannotWrite(dir);
    for (int i = 0; i < doc.pageCount(); ++i) {
        const QString path = QDir(dir).filePath(pngPageName(i));
        const QImage image = renderPage(doc, i, dpi);
        QSaveFile file(path);
        if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") ||
            !file.commit())
            return cannotWrite(path);
    }
    return std::nullopt;
}

} // namespace kretos::report
