// The menu "Raport": generating the report into its preview, and the configuration panel.
#include <QAbstractButton>
#include <QDir>
#include <QMenu>
#include <QMenuBar>

#include "main_window.h"
#include "report/report_objects.h"
#include "report_generation.h"
#include "report_pages.h"
#include "report_preview.h"

namespace kretos::gui {

QMenu* MainWindow::buildReportMenu() {
    QMenu* menu = new QMenu(QStringLiteral("&Raport"), this);
    menu->setObjectName(QStringLiteral("Raport"));
    QAction* generate = menu->addAction(QStringLiteral("&Generuj raport"));
    generate->setObjectName(QStringLiteral("R_GenerujRaport"));
    connect(generate, &QAction::triggered, this, &MainWindow::generateReport);
    QAction* configure = menu->addAction(QStringLiteral("&Konfiguracja raportu"));
    configure->setObjectName(QStringLiteral("R_SkladRap"));
    connect(configure, &QAction::triggered, this,
            [this] { runEvent([this] { R_SkladRapClick(app_); }); });
    return menu;
}

void MainWindow::generateReport() {
    runEvent([this] {
        if (!reportPreconditionMet(app_)) return;
        // The template and the pictures are found relative to the program's folder.
        QDir::setCurrent(programDir_);
        auto pages =
            std::make_shared<ReportPages>(report::generateReport(app_, programDir_));
        openPreview(std::move(pages));
    });
}

void MainWindow::openPreview(std::shared_ptr<const PagedDocument> pages) {
    // One preview at a time: a new report replaces the one shown.
    if (preview_) preview_->close();
    Dialogs* dialogs = app_.dialogs == ownDialogs_.get() ? nullptr : app_.dialogs;
    preview_ = new ReportPreview(std::move(pages), dialogs, proposedPdfPath(app_.document.file),
                                 this, folders_);
    preview_->show();
    preview_->raise();
    preview_->activateWindow();
}

} // namespace kretos::gui
