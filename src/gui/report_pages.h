#pragma once
// A laid-out report as the preview, the printer and the export see it.
#include "report_document.h"
#include "report_preview.h"

namespace kretos::gui {

class ReportPages : public PagedDocument {
public:
    explicit ReportPages(report::ReportDocument document) : document_(std::move(document)) {}

    int pageCount() const override { return document_.pageCount(); }
    QSizeF pageSizeMm() const override { return document_.pageSizeMm(); }
    void paintPage(QPainter& painter, int page, const QRectF& target) const override;
    QString writePdf(const QString& path,
                     const std::function<bool(int done, int total)>& progress) const override;
    const report::ReportDocument& document() const { return document_; }

private:
    report::ReportDocument document_;
};

// The file the export proposes: the project's name with ".pdf" in the project's folder, or
// just "Raport.pdf" while no project has been opened or saved, which the file dialog proposes
// in the folder it starts in.
QString proposedPdfPath(const std::string& projectFile);

} // namespace kretos::gui
