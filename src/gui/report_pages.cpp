/*
 * Passes painting and PDF writing on to the laid-out report it holds, and works out the file name
 * an export starts from.
 */
#include "report_pages.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include "report_output.h"

namespace kretos::gui {

void ReportPages::paintPage(QPainter& painter, int page, const QRectF& target) const {
    painter.fillRect(target, Qt::white);
    document_.paintPage(painter, page, target);
}

QString ReportPages::writePdf(const QString& path,
                              const std::function<bool(int, int)>& progress) const {
    const int count = pageCount();
    // A refusal here comes before writePdfFile runs, so path is not touched.
    if (progress && !progress(0, count)) return QStringLiteral("Eksport przerwany.");
    if (const std::optional<QString> error = report::writePdfFile(document_, path))
        return *error;
    if (progress) progress(count, count);
    return {};
}

QString proposedPdfPath(const std::string& projectFile) {
    if (!projectFile.empty()) {
        const QFileInfo project(QString::fromStdString(projectFile));
        // completeBaseName drops only the last suffix: "a/most.v2.dat" gives "a/most.v2.pdf".
        return project.dir().filePath(project.completeBaseName() + QStringLiteral(".pdf"));
    }
    return QStringLiteral("Raport.pdf");
}

} // namespace kretos::gui
