// The menu "Analizy": the sensitivity analysis window, which follows the window's inputs, the
// comparison of design variants, the site profile and the pilot hole's plan and check. Each is
// an AnalysisWindow: one of each kind, kept here, deleted when closed, following designChanged.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "main_window.h"
#include "pilot_window.h"
#include "sensitivity_window.h"
#include "site_window.h"
#include "variants_window.h"

namespace kretos::gui {

QMenu* MainWindow::buildAnalysisMenu() {
    QMenu* menu = new QMenu(QStringLiteral("&Analizy"), this);
    menu->setObjectName(QStringLiteral("Analizy"));
    QAction* sensitivity = menu->addAction(QStringLiteral("&Analiza wrażliwości..."));
    sensitivity->setObjectName(QStringLiteral("A_AnalizaWrazliwosci"));
    connect(sensitivity, &QAction::triggered, this, &MainWindow::openSensitivityWindow);
    QAction* variants = menu->addAction(QStringLiteral("&Porównanie wariantów..."));
    variants->setObjectName(QStringLiteral("A_PorownanieWariantow"));
    connect(variants, &QAction::triggered, this, &MainWindow::openVariantsWindow);
    QAction* site = menu->addAction(QStringLiteral("Profil &terenu i przykrycie..."));
    site->setObjectName(QStringLiteral("A_ProfilTerenu"));
    connect(site, &QAction::triggered, this, &MainWindow::openSiteWindow);
    QAction* pilot = menu->addAction(QStringLiteral("Pilot: plan i &kontrola..."));
    pilot->setObjectName(QStringLiteral("A_PilotPlanKontrola"));
    connect(pilot, &QAction::triggered, this, &MainWindow::openPilotWindow);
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
            // block).
            [this] {
                noteUserInput(app_);
                showCaption();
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
