#pragma once
// The report's preview: a window of its own showing the finished pages, with printing, page
// set-up, zoom, page navigation and the export to PDF. It never changes the report.
#include <QPointer>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPrintPreviewWidget;
class QRectF;

namespace kretos {
class Dialogs;
}

namespace kretos::gui {

class FileDialogFolders;

// Finished pages that paint themselves onto any device: what the preview, the printer and the
// export share.
class PagedDocument {
public:
    virtual ~PagedDocument() = default;
    virtual int pageCount() const = 0;
    // Every page has this size (mm).
    virtual QSizeF pageSizeMm() const = 0;
    // Paints page (0-based) so that the whole page fills target (device coordinates).
    virtual void paintPage(QPainter& painter, int page, const QRectF& target) const = 0;
    // Writes the document as a PDF file through a temporary file, so a failure leaves an
    // existing file as it was. progress(done, total) is called as pages are written; when it
    // returns false the export stops. Returns an empty text on success, else the reason
    // (Polish).
    virtual QString writePdf(const QString& path,
                             const std::function<bool(int done, int total)>& progress) const = 0;
};

// Paints the pages the printer is set to print (all of them, or its page range) onto it, each
// page scaled to the paper, proportions kept, centred. False when the printer would not start.
bool printDocument(const PagedDocument& document, QPrinter& printer);

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    // dialogs asks for the export's file name and shows its failure (nullptr: Qt's own dialogs
    // over the preview, starting in `folders`); proposedPdf is the file the export dialog
    // proposes.
    ReportPreview(std::shared_ptr<const PagedDocument> document, Dialogs* dialogs,
                  QString proposedPdf, QWidget* parent = nullptr,
                  std::shared_ptr<FileDialogFolders> folders = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    int currentPage() const; // 1-based
    // The zoom as the zoom box shows it (100 for 100 %).
    int zoomPercent() const;
    QPrintPreviewWidget* view() const { return view_; }
    const PagedDocument* document() const { return document_.get(); }
    QPrinter& printer() { return *printer_; }

    // What asks the user before printing and before a page set-up; the system's dialogs
    // unless tests replace them. A false answer cancels.
    void setPrintDialog(std::function<bool(QPrinter&)> ask) { askPrint_ = std::move(ask); }
    void setPageSetupDialog(std::function<bool(QPrinter&)> ask) { askPageSetup_ = std::move(ask); }

    void print();
    void pageSetup();
    void exportPdf();
    void goToPage(int page); // 1-based, kept within the document
    void setZoomPercent(int percent);
    void zoomIn();
    void zoomOut();
    void fitWidth();
    void fitPage();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void buildToolBar();
    void paintAll(QPrinter* printer);
    void updateControls();

    std::shared_ptr<const PagedDocument> document_;
    std::unique_ptr<Dialogs> ownDialogs_;
    Dialogs& dialogs_;
    QString proposedPdf_;
    std::unique_ptr<QPrinter> printer_;
    QPrintPreviewWidget* view_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QLineEdit* pageEdit_ = nullptr;
    QLabel* pageTotal_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
    std::function<bool(QPrinter&)> askPrint_;
    std::function<bool(QPrinter&)> askPageSetup_;
    bool shownOnce_ = false;
};

} // namespace kretos::gui
