#pragma once
// A laid-out report written out: PDF (through QPdfWriter) and PNG pages.
#include <QByteArray>
#include <QString>
#include <optional>

#include "output_files.h"
#include "report_document.h"

class QIODevice;
class QPagedPaintDevice;

namespace kretos::report {

// The document title a report's PDF carries.
inline const QString kReportPdfTitle = QStringLiteral("Raport – KRETOS");

// Paints pages `from` to `to` (from 1; 0 for the last) onto a paged device (a printer, a PDF
// writer), one report page on each of its pages, after setting its page to the report's page
// with no margins (a printer then prints the full page). False when the device refuses.
bool paintReport(const ReportDocument& doc, QPagedPaintDevice& device, int from = 1, int to = 0);

// Writes the report as PDF 1.6 (Qt writes no 1.7; it always compresses) with its fonts
// embedded, pictures as laid out (about 200 dpi), no password, the given title. False when the
// device cannot be painted on or written.
bool writePdf(const ReportDocument& doc, QIODevice& device, const QString& title = kReportPdfTitle);

// The PDF as bytes.
QByteArray pdfBytes(const ReportDocument& doc, const QString& title = kReportPdfTitle);

// Makes the PDF and prepares it among `files` to replace `path` when they are committed.
// Refused: a target that is not a regular file, a read-only file, an existing file that is
// not a PDF (empty files aside) and a protected file. nullopt when ready, else a Polish
// message naming the file.
std::optional<QString> preparePdfFile(const ReportDocument& doc, const QString& path,
                                      render::OutputFiles& files,
                                      const QString& title = kReportPdfTitle);

// Writes the PDF to `path` through a temporary file renamed at the end, so a failure leaves an
// existing file as it was; refuses what preparePdfFile refuses. nullopt on success, else a
// Polish message naming the file.
std::optional<QString> writePdfFile(const ReportDocument& doc, const QString& path,
                                    const QString& title = kReportPdfTitle);

// One page as an image at `dpi`, on white.
QImage renderPage(const ReportDocument& doc, int index, double dpi);

// Every page as "strona-001.png", "strona-002.png" ... in `dir` (made when missing), at `dpi`,
// prepared among `files`. nullopt when ready, else a Polish message naming the file.
std::optional<QString> preparePngPages(const ReportDocument& doc, const QString& dir, double dpi,
                                       render::OutputFiles& files);

// Removes from `dir` the regular files named as this program names pages beyond `pageCount`
// (pages of an older, longer report); nothing else is touched. Returns how many went.
int removeOtherPages(const QString& dir, int pageCount);

// Every page as PNG, all written or none, and then only the new report's pages left in
// `dir`. nullopt on success, else a Polish message naming the file.
std::optional<QString> writePngPages(const ReportDocument& doc, const QString& dir, double dpi);

// The name of page `index`'s PNG file (from 0).
QString pngPageName(int index);

} // namespace kretos::report
