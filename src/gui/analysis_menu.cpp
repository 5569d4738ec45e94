// The menu "Analizy": the sensitivity analysis window, the comparison of design variants, the
// site profile and the pilot hole's plan and check, one row each (analysis_windows.h). Each is an
// AnalysisWindow: one of each kind, kept here, deleted when closed, following the program's
// design (designChanged), never the main window's widgets.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "analysis_windows.h"
#include "main_window.h"
#include "pilot_window.h"
#include "sensitivity_window.h"
#include "site_window.h"
#include "variants_window.h"

namespace kretos::gui {

QMenu* MainWindow::buildAnalysisMenu() {
    QMenu* menu = new QMenu(QStringLiteral("&Analizy"), this);
    menu->setObjectName(QStringLiteral("Analizy"));
    for (const AnalysisWindowKind& kind : analysisWindows()) {
        QAction* action = menu->addAction(QString::fromUtf8(kind.caption));
        action->setObjectName(QString::fromUtf8(kind.objectName));
        connect(action, &QAction::triggered, this, kind.open);
    }
    return menu;
}

void MainWindow::showAnalysisWindow(AnalysisWindow* window) {
    window->show();
    window->raise();
    window->activateWindow();
}

SiteWindow* MainWindow::siteWindow() const {
    return site_;
}

void MainWindow::openSiteWindow() {
    if (!site_)
        site_ = new SiteWindow(
            app_, [this](WindowState& w) { currentInputs(w); },
            // Applied site data, and a draft pending, are changes of the project (its "teren"
            // block), which the other windows follow through the design.
            [this] {
                noteUserInput(app_);
                showCaption();
                updateDesign();
            },
            this);
    showAnalysisWindow(site_);
}

SensitivityWindow* MainWindow::sensitivityWindow() const {
    return sensitivity_;
}

VariantsWindow* MainWindow::variantsWindow() const {
    return variants_;
}

void MainWindow::openVariantsWindow() {
    if (!variants_) {
        // The report's check box follows the list: enabled from two variants, its tool tip
        // saying why not.
        const auto listChanged = [this] {
            runEvent([this] { updateComparisonBox(app_); });
            if (QWidget* box = form_.find("CB_PorownanieWariantow"))
                box->setToolTip(QString::fromUtf8(app_.variants.variants.size() >= 2
                                                      ? kComparisonBoxHint
                                                      : kComparisonBoxDisabledHint));
        };
        variants_ = new VariantsWindow(
            app_, [this](std::function<void()> handler) { runEvent(std::move(handler)); },
            [this](WindowState& w) { currentInputs(w); }, listChanged, this);
    }
    showAnalysisWindow(variants_);
}

PilotWindow* MainWindow::pilotWindow() const {
    return pilot_;
}

void MainWindow::pilotDataEdited() {
    // The rod length, the tolerance and the survey are the project's ("pilot" block).
    noteUserInput(app_);
    showCaption();
    updateDesign();
}

void MainWindow::openPilotWindow() {
    if (!pilot_)
        pilot_ = new PilotWindow(
            app_, [this](WindowState& w) { currentInputs(w); }, [this] { pilotDataEdited(); },
            this);
    showAnalysisWindow(pilot_);
}

void MainWindow::currentInputs(WindowState& w) const {
    for (Control* c : w.all()) {
        QWidget* widget = form_.find(c->name);
        if (!widget) continue;
        switch (c->kind) {
        case ControlKind::LabeledEdit:
        case ControlKind::Edit:
            if (auto* e = qobject_cast<QLineEdit*>(widget)) c->text = e->text().toStdString();
            break;
        case ControlKind::ComboBox:
            if (auto* b = qobject_cast<QComboBox*>(widget)) c->itemIndex = b->currentIndex();
            break;
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            if (auto* b = qobject_cast<QAbstractButton*>(widget)) c->checked = b->isChecked();
            break;
        default:
            break;
        }
    }
}

void MainWindow::openSensitivityWindow() {
    if (!sensitivity_)
        sensitivity_ = new SensitivityWindow(
            app_, [this](WindowState& w) { currentInputs(w); }, this);
    showAnalysisWindow(sensitivity_);
}

} // namespace kretos::gui
