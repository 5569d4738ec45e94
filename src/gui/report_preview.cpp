/*
 * Shows a paged document in a window of its own, from which it can be printed or saved as PDF. The
 * constructor prepares one QPrinter, which the view lays its pages out on and print() later prints
 * to, so a page set-up affects both. The view asks for its pages through paintAll, which uses the
 * same paintPages as printDocument; screen and paper thus share one scaling. Toolbar actions
 * change the view and then call updateControls, which writes the real page and zoom back into the
 * controls.
 */
#include "report_preview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QIntValidator>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QScreen>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/dialogs.h"
#include "qt_dialogs.h"

namespace kretos::gui {
namespace {

// Zoom steps of the zoom box and of zooming in and out, in per cent.
constexpr int kZoomSteps[] = {10, 25, 50, 75, 100, 125, 150, 200, 300, 400};
// These limits equal the ends of kZoomSteps. A step added outside them would be clamped by
// setZoomPercent and never reached.
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

// The page, proportions kept, as large as fits into area and centred in it.
QRectF fitted(const QSizeF& pageMm, const QRectF& area) {
    // An empty page size would lead to a division by zero below.
    if (pageMm.isEmpty() || area.isEmpty()) return area;
    // The smaller ratio wins so that neither side overflows. A 210 x 297 page in an area of 2100 x
    // 3300 has the ratios 10 and 11.1; scale 10 gives 2100 x 2970, with 165 left above and below.
    const double scale = std::min(area.width() / pageMm.width(), area.height() / pageMm.height());
    const QSizeF size(pageMm.width() * scale, pageMm.height() * scale);
    return QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

// Qt's own print-preview icons, or the desktop theme's where it has them.
QIcon previewIcon(const char* name) {
    const QString file = QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-24.png")
                             .arg(QLatin1String(name));
    // The icon from Qt's resources is only the fallback, used when the theme has none of that
    // name.
    return QIcon::fromTheme(QLatin1String(name), QIcon(file));
}

// from and to are 0-based and both included. The result is false when the painter cannot start on
// the printer or cannot finish.
bool paintPages(const PagedDocument& document, QPrinter& printer, int from, int to) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRectF paper = printer.pageLayout().fullRectPixels(printer.resolution());
    // The printer is in full-page mode, where painting starts at the corner of the paper, so the
    // area begins at 0,0.
    const QRectF area(0, 0, paper.width(), paper.height());
    for (int page = from; page <= to; ++page) {
        // begin() has already opened the first page; a call for that one too would put out a blank
        // sheet.
        if (page > from) printer.newPage();
        // Pen, transformation or clipping left behind by one page must not carry over to the next.
        painter.save();
        document.paintPage(painter, page, fitted(document.pageSizeMm(), area));
        painter.restore();
    }
    return painter.end();
}

// The preview is a window of its own: assistive technology presents it as the window
// "Podgląd raportu", not as a bare area of the main window.
QAccessibleInterface* previewAccessible(const QString& className, QObject* object) {
    // Qt offers this factory other classes as well; nullptr declines them, so they keep the
    // interfaces they get elsewhere.
    if (className != QLatin1String(ReportPreview::staticMetaObject.className()) ||
        !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

} // namespace

// An empty document counts as printed, so the caller reports no failure for it.
bool printDocument(const PagedDocument& document, QPrinter& printer) {
    const int count = document.pageCount();
    if (count <= 0) return true;
    int from = 0;
    int to = count - 1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The printer counts pages from 1, paintPages from 0. With 10 pages, a range of 3 to 20
        // becomes 2 to 9, and a reversed range of 5 to 2 becomes 4 to 4, which prints page 5
        // alone. A last page of 0 means up to the end.
        from = std::clamp(printer.fromPage() - 1, 0, count - 1);
        to = std::clamp(printer.toPage() > 0 ? printer.toPage() - 1 : count - 1, from, count - 1);
    }
    return paintPages(document, printer, from, to);
}

// dialogs_ is a reference bound either to the caller's object or to ownDialogs_, so ownDialogs_
// has to stay declared before it in the class: members are initialised in that order. A dialogs
// object passed in must outlive the preview.
ReportPreview::ReportPreview(std::shared_ptr<const PagedDocument> document, Dialogs* dialogs,
                             QString proposedPdf, QWidget* parent,
                             std::shared_ptr<FileDialogFolders> folders)
    : QWidget(parent, Qt::Window), document_(std::move(document)),
      ownDialogs_(dialogs ? nullptr
                          : std::make_unique<QtDialogs>(this, nullptr, std::move(folders))),
      dialogs_(dialogs ? *dialogs : *ownDialogs_),
      proposedPdf_(std::move(proposedPdf)), printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    // A static local is initialised once per process, so the factory is installed once however
    // many previews are opened.
    static const bool accessibleAsWindow = [] {
        QAccessible::installFactory(previewAccessible);
        return true;
    }();
    (void)accessibleAsWindow;
    setObjectName(QStringLiteral("PodgladRaportu"));
    setWindowTitle(QStringLiteral("Podgląd raportu"));
    // Closing destroys the window, so a plain pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    // The pages are laid out for A4 portrait; the printer's own margins do not apply, the
    // report brings its own.
    const QSizeF pageMm = document_->pageSizeMm();
    printer_->setPageSize(QPageSize(pageMm, QPageSize::Millimeter));
    printer_->setPageOrientation(pageMm.width() > pageMm.height() ? QPageLayout::Landscape
                                                                  : QPageLayout::Portrait);
    printer_->setFullPage(true);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer_->setDocName(windowTitle());

    // The view takes its paper from printer_, which is why size and full-page mode are set before
    // it paints.
    view_ = new QPrintPreviewWidget(printer_.get(), this);
    view_->setObjectName(QStringLiteral("PodgladStrony"));
    view_->setViewMode(QPrintPreviewWidget::SinglePageView);
    // updatePreview() emits this signal to get its pages, so it has to be connected before the
    // first such call at the end of the constructor.
    connect(view_, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintAll);
    connect(view_, &QPrintPreviewWidget::previewChanged, this, &ReportPreview::updateControls);
    // Wheel events over the pages go to the viewport of the inner graphics view, not to this
    // window, so eventFilter has to listen there.
    if (auto* graphics = view_->findChild<QGraphicsView*>())
        graphics->viewport()->installEventFilter(this);

    askPrint_ = [this](QPrinter& printer) {
        // Without a printer of the system Qt would print to a file, and the system's print
        // dialog opens for none: say why instead of doing nothing.
        if (printer.outputFormat() != QPrinter::NativeFormat) {
            dialogs_.message("Brak zainstalowanej drukarki.");
            return false;
        }
        // The dialog writes the chosen printer and page range into the printer it is given;
        // printDocument reads the range from there.
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Drukuj"));
        return dialog.exec() == QDialog::Accepted;
    };
    askPageSetup_ = [this](QPrinter& printer) {
        // Without a printer of the system Qt prints to a PDF file, and its page set-up dialog
        // refuses to open for that: say why instead of doing nothing.
        if (printer.outputFormat() != QPrinter::NativeFormat) {
            dialogs_.message("Nie znaleziono drukarki systemowej. Ustawienia strony są dostępne "
                             "po zainstalowaniu drukarki.");
            return false;
        }
        QPageSetupDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Ustawienia strony"));
        return dialog.exec() == QDialog::Accepted;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adds the bar through layout(), so the layout must already exist; running before the view is
    // added puts the bar on top.
    buildToolBar();
    layout->addWidget(view_, 1);

    // From here on updateControls can run, and it writes to the toolbar's fields without checking
    // them, so buildToolBar must come first.
    view_->updatePreview();
    setZoomPercent(100);
    goToPage(1);

    // Large enough for a whole page width at 100 % where the screen allows.
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // An available area of 1920 x 1080 gives a window of 1000 x 972, one of 1024 x 768 gives
        // 921 x 691.
        resize(std::min(1000, avail.width() * 9 / 10), avail.height() * 9 / 10);
        move(avail.center() - rect().center());
    }
}

// Defined here because the header only forward-declares QPrinter and Dialogs, and unique_ptr needs
// the complete types to delete them.
ReportPreview::~ReportPreview() = default;

void ReportPreview::buildToolBar() {
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("PasekPodgladu"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    layout()->addWidget(bar);

    // Creates one toolbar action with its name, tooltip, shortcut and slot. The slot is a template
    // parameter because both member functions and lambdas are passed. The action is returned for
    // callers that go on to change it, as updateControls does with the navigation buttons.
    auto action = [this, bar](const char* name, const char* icon, const QString& text,
                              const QKeySequence& key, auto slot) {
        QAction* a = bar->addAction(previewIcon(icon), text);
        a->setObjectName(QLatin1String(name));
        a->setToolTip(key.isEmpty() ? text
                                    : text + QStringLiteral(" (") +
                                          key.toString(QKeySequence::NativeText) + u')');
        if (!key.isEmpty()) {
            a->setShortcut(key);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        connect(a, &QAction::triggered, this, slot);
        return a;
    };

    action("Drukuj", "printer", QStringLiteral("Drukuj"), QKeySequence(Qt::CTRL | Qt::Key_P),
           &ReportPreview::print);
    action("UstawieniaStrony", "page-setup", QStringLiteral("Ustawienia strony"), {},
           &ReportPreview::pageSetup);
    bar->addSeparator();

    action("Pomniejsz", "zoom-out", QStringLiteral("Pomniejsz"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
           &ReportPreview::zoomOut);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setObjectName(QStringLiteral("Powiekszenie"));
    zoomBox_->setToolTip(QStringLiteral("Powiększenie"));
    zoomBox_->setEditable(true);
    // A typed value such as 110 sets the zoom without being added to the list of steps.
    zoomBox_->setInsertPolicy(QComboBox::NoInsert);
    for (int step : kZoomSteps) zoomBox_->addItem(QString::number(step) + u'%', step);
    zoomBox_->setMinimumContentsLength(5);
    // "75%", "75 %" and "75" all give 75. Text that is no whole number leaves the zoom as it is,
    // and updateControls puts the current value back unless the field still has the focus.
    auto applyZoomText = [this] {
        QString t = zoomBox_->currentText();
        t.remove(u'%');
        bool ok = false;
        const int percent = t.trimmed().toInt(&ok);
        if (ok)
            setZoomPercent(percent);
        else
            updateControls();
    };
    // A choice from the list and typed text arrive by different signals. Should both fire for one
    // entry, the same zoom is merely set twice.
    connect(zoomBox_, &QComboBox::textActivated, this, applyZoomText);
    connect(zoomBox_->lineEdit(), &QLineEdit::editingFinished, this, applyZoomText);
    bar->addWidget(zoomBox_);
    action("Powieksz", "zoom-in", QStringLiteral("Powiększ"), QKeySequence(Qt::CTRL | Qt::Key_Plus),
           &ReportPreview::zoomIn);
    action("DopasujSzerokosc", "zoom-fit-width", QStringLiteral("Dopasuj do szerokości"), {},
           &ReportPreview::fitWidth);
    action("CalaStrona", "zoom-fit-page", QStringLiteral("Cała strona"), {},
           &ReportPreview::fitPage);
    bar->addSeparator();

    first_ = action("PierwszaStrona", "go-first", QStringLiteral("Pierwsza strona"),
                    QKeySequence(Qt::Key_Home), [this] { goToPage(1); });
    // goToPage clamps its argument, so neither this step back nor the step forward below checks
    // for the ends.
    previous_ = action("PoprzedniaStrona", "go-previous", QStringLiteral("Poprzednia strona"),
                       QKeySequence(Qt::Key_PageUp), [this] { goToPage(currentPage() - 1); });
    auto* pageLabel = new QLabel(QStringLiteral(" Strona "), bar);
    bar->addWidget(pageLabel);
    pageEdit_ = new QLineEdit(bar);
    pageEdit_->setObjectName(QStringLiteral("NumerStrony"));
    pageEdit_->setToolTip(QStringLiteral("Numer strony"));
    pageEdit_->setAlignment(Qt::AlignRight);
    // The upper bound is at least 1, so that an empty document does not produce the reversed range
    // 1 to 0.
    pageEdit_->setValidator(new QIntValidator(1, std::max(1, pageCount()), pageEdit_));
    // Room for about five digits and the field's frame.
    pageEdit_->setMaximumWidth(pageEdit_->fontMetrics().horizontalAdvance(u'0') * 5 + 12);
    connect(pageEdit_, &QLineEdit::editingFinished, this,
            [this] { goToPage(pageEdit_->text().toInt()); });
    bar->addWidget(pageEdit_);
    pageTotal_ = new QLabel(bar);
    pageTotal_->setObjectName(QStringLiteral("LiczbaStron"));
    bar->addWidget(pageTotal_);
    next_ = action("NastepnaStrona", "go-next", QStringLiteral("Następna strona"),
                   QKeySequence(Qt::Key_PageDown), [this] { goToPage(currentPage() + 1); });
    last_ = action("OstatniaStrona", "go-last", QStringLiteral("Ostatnia strona"),
                   QKeySequence(Qt::Key_End), [this] { goToPage(pageCount()); });
    bar->addSeparator();

    QAction* pdf = action("EksportPDF", "document-save", QStringLiteral("Eksport do PDF"), {},
                          &ReportPreview::exportPdf);
    // This button shows its words instead of an icon, against the icon-only style set for the
    // whole bar.
    pdf->setIcon(QIcon());
    if (auto* button = bar->widgetForAction(pdf))
        if (auto* tool = qobject_cast<QToolButton*>(button))
            tool->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // Esc closes the preview, as it closes a dialog.
    auto* close = new QAction(this);
    close->setObjectName(QStringLiteral("ZamknijPodglad"));
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The action is not on the toolbar, so its shortcut works only once the action belongs to the
    // window itself.
    addAction(close);
}

int ReportPreview::pageCount() const {
    return document_->pageCount();
}

int ReportPreview::currentPage() const {
    return view_->currentPage();
}

int ReportPreview::zoomPercent() const {
    // Rounded, not truncated: a factor of 0.29 times 100 comes out just below 29 in floating point
    // and would otherwise show as 28.
    return static_cast<int>(std::lround(view_->zoomFactor() * 100));
}

// The view needs the whole document at each update, so the printer's page range is left aside
// here; only printDocument follows it.
void ReportPreview::paintAll(QPrinter* printer) {
    if (document_->pageCount() > 0) paintPages(*document_, *printer, 0, document_->pageCount() - 1);
}

// Reads page and zoom back from the view instead of trusting what was asked for, so the controls
// show what clamping or fitting really gave.
void ReportPreview::updateControls() {
    const int page = currentPage();
    const int count = pageCount();
    // setText does not emit editingFinished, so this does not lead back into goToPage.
    pageEdit_->setText(QString::number(page));
    pageTotal_->setText(QStringLiteral(" z %1 ").arg(count));
    first_->setEnabled(page > 1);
    previous_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    last_->setEnabled(page < count);
    // While the user is typing in the zoom box, its text is left alone.
    if (!zoomBox_->lineEdit()->hasFocus())
        zoomBox_->setEditText(QString::number(zoomPercent()) + u'%');
}

void ReportPreview::goToPage(int page) {
    // Without pages the clamp below would get a lower bound of 1 above an upper bound of 0, which
    // std::clamp does not allow.
    if (pageCount() <= 0) return;
    view_->setCurrentPage(std::clamp(page, 1, pageCount()));
    // Needed even when the page stays the same: if 0 is asked for on page 1, the field must show 1
    // again.
    updateControls();
}

void ReportPreview::setZoomPercent(int percent) {
    // Ends a fit to width or to page, in which the view chooses the factor itself.
    view_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    view_->setZoomFactor(std::clamp(percent, kMinZoom, kMaxZoom) / 100.0);
    updateControls();
}

void ReportPreview::zoomIn() {
    const int now = zoomPercent();
    // Takes the first step above the present zoom, which need not be a step itself: both 100 and
    // 110 go to 125.
    for (int step : kZoomSteps)
        if (step > now) return setZoomPercent(step);
    // Reached at 400 or more; a fit can exceed the limit, and zooming in then returns to 400.
    setZoomPercent(kMaxZoom);
}

void ReportPreview::zoomOut() {
    const int now = zoomPercent();
    // Searches from the largest step down, so 110 goes to 100. At 10 or less no step is smaller
    // and the minimum is set.
    for (auto it = std::rbegin(kZoomSteps); it != std::rend(kZoomSteps); ++it)
        if (*it < now) return setZoomPercent(*it);
    setZoomPercent(kMinZoom);
}

void ReportPreview::fitWidth() {
    // The view derives the factor from its own size, so the zoom shown afterwards may lie between
    // the steps or beyond the limits.
    view_->fitToWidth();
    updateControls();
}

void ReportPreview::fitPage() {
    view_->fitInView();
    updateControls();
}

void ReportPreview::print() {
    // printer_ is kept between prints, so a range chosen last time is cleared before the dialog
    // opens.
    printer_->setPrintRange(QPrinter::AllPages);
    printer_->setFromTo(0, 0);
    // An empty function would throw when called; it is treated like a refusal.
    if (!askPrint_ || !askPrint_(*printer_)) return;
    if (!printDocument(*document_, *printer_)) {
        const QString name = printer_->printerName();
        const QString text =
            name.isEmpty()
                ? QStringLiteral("Nie można rozpocząć drukowania.")
                : QStringLiteral("Nie można rozpocząć drukowania na drukarce \"%1\".").arg(name);
        dialogs_.message(text.toStdString());
    }
}

void ReportPreview::pageSetup() {
    if (!askPageSetup_ || !askPageSetup_(*printer_)) return;
    // The report keeps its own margins whatever the dialog says.
    printer_->setFullPage(true);
    // The paper may have changed, so the pages are painted again and fitted() scales them to the
    // new size.
    view_->updatePreview();
    updateControls();
}

void ReportPreview::exportPdf() {
    FileDialogRequest request;
    request.title = "Eksport do PDF";
    request.filter = "Dokument PDF (*.pdf)|*.pdf";
    request.defaultExtension = "pdf";
    request.fileName = proposedPdf_.toStdString();
    request.overwritePrompt = true; // never overwrite a user's file silently
    const std::optional<std::string> chosen = dialogs_.saveFileName(request);
    // No answer and an empty name both count as cancelled.
    if (!chosen || chosen->empty()) return;
    const QString path = QString::fromStdString(*chosen);

    // Shown only when the export takes longer than half a second.
    QProgressDialog progress(QStringLiteral("Eksport raportu do pliku PDF…"),
                             QStringLiteral("Anuluj"), 0, std::max(1, pageCount()), this);
    progress.setWindowTitle(QStringLiteral("Eksport do PDF"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    // The dialog is hidden explicitly after the export and not by reaching its maximum.
    progress.setAutoClose(false);
    progress.setValue(0);
    // For a window-modal dialog setValue also processes events, so a click on "Anuluj" is noticed
    // by the wasCanceled() that follows. The maximum stays at least 1 because a range of 0 to 0
    // would show a busy indicator.
    const QString error = document_->writePdf(path, [&progress](int done, int total) {
        progress.setMaximum(std::max(1, total));
        progress.setValue(std::clamp(done, 0, std::max(1, total)));
        return !progress.wasCanceled();
    });
    // reset() clears the cancelled state, so it has to be read before.
    const bool cancelled = progress.wasCanceled();
    progress.reset();
    progress.hide();
    // A cancelled export returns a text as well, but the user who stopped it needs no failure
    // message.
    if (!error.isEmpty() && !cancelled)
        dialogs_.message(
            QStringLiteral("Nie udało się zapisać raportu do pliku PDF:\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(path), error)
                .toStdString());
}

void ReportPreview::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Show events can come again, for instance after hiding; later ones must not undo the user's
    // zoom and position.
    if (shownOnce_) return;
    shownOnce_ = true;
    // The preview opens at 100 % on the top of the first page; the view's own zooming keeps
    // the middle of the page in view, so the top is brought back once the window has its size.
    setZoomPercent(100);
    if (auto* graphics = view_->findChild<QGraphicsView*>()) {
        graphics->verticalScrollBar()->setValue(graphics->verticalScrollBar()->minimum());
        // The middle of the range centres the page sideways: a range of 0 to 300 gives 150.
        graphics->horizontalScrollBar()->setValue(
            (graphics->horizontalScrollBar()->minimum() + graphics->horizontalScrollBar()->maximum()) / 2);
    }
}

bool ReportPreview::eventFilter(QObject* watched, QEvent* e) {
    // Ctrl and the wheel zoom, as in other document viewers; the wheel alone scrolls.
    if (e->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(e);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // Only the sign counts, so each event moves one zoom step however large its delta. A
            // delta of 0, as from a sideways wheel, changes nothing.
            const int delta = wheel->angleDelta().y();
            if (delta > 0)
                zoomIn();
            else if (delta < 0)
                zoomOut();
            // Consumes the event, otherwise the view would scroll as well as zoom.
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

} // namespace kretos::gui
