// The menu "Analizy": the sensitivity analysis window, which follows the window's inputs.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "main_window.h"
#include "pilot_window.h"
#include "sensitivity_window.h"

namespace kretos::gui {

QMenu* MainWindow::buildAnalysisMenu() {
    QMenu* menu = new QMenu(QStringLiteral("Analizy"), this);
    menu->setObjectName(QStringLiteral("Analizy"));
    QAction* sensitivity = menu->addAction(QStringLiteral("Analiza wrażliwości..."));
    sensitivity->setObjectName(QStringLiteral("A_AnalizaWrazliwosci"));
    connect(sensitivity, &QAction::triggered, this, &MainWindow::openSensitivityWindow);
    QAction* pilot = menu->addAction(QStringLiteral("Pilot: plan i kontrola..."));
    pilot->setObjectName(QStringLiteral("A_PilotPlanKontrola"));
    connect(pilot, &QAction::triggered, this, &MainWindow::openPilotWindow);
    return menu;
}

SensitivityWindow* MainWindow::sensitivityWindow() const {
    return sensitivity_;
}

PilotWindow* MainWindow::pilotWindow() const {
    return pilot_;
}

void MainWindow::pilotDataEdited() {
    // Nothing to mark yet: the window keeps no unsaved-changes state of its own so far.
}

void MainWindow::openPilotWindow() {
    if (!pilot_) {
        pilot_ = new PilotWindow(
            app_, [this](WindowState& w) { currentInputs(w); }, [this] { pilotDataEdited(); },
            this);
        pilot_->setAttribute(Qt::WA_DeleteOnClose);
        // The plan follows every keystroke in a field and every choice of the window.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            connect(e, &QLineEdit::textChanged, pilot_.data(), &PilotWindow::scheduleUpdate);
        for (QComboBox* b : findChildren<QComboBox*>())
            connect(b, &QComboBox::currentIndexChanged, pilot_.data(),
                    &PilotWindow::scheduleUpdate);
    }
    pilot_->show();
    pilot_->raise();
    pilot_->activateWindow();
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
    if (!sensitivity_) {
        sensitivity_ = new SensitivityWindow(
            app_, [this](WindowState& w) { currentInputs(w); }, this);
        sensitivity_->setAttribute(Qt::WA_DeleteOnClose);
        // Every keystroke in a field and every choice of the window reaches the analysis.
        for (QLineEdit* e : findChildren<QLineEdit*>())
            connect(e, &QLineEdit::textChanged, sensitivity_.data(),
                    &SensitivityWindow::scheduleUpdate);
        for (QComboBox* b : findChildren<QComboBox*>())
            connect(b, &QComboBox::currentIndexChanged, sensitivity_.data(),
                    &SensitivityWindow::scheduleUpdate);
        for (QAbstractButton* b : findChildren<QAbstractButton*>())
            connect(b, &QAbstractButton::toggled, sensitivity_.data(),
                    &SensitivityWindow::scheduleUpdate);
    }
    sensitivity_->show();
    sensitivity_->raise();
    sensitivity_->activateWindow();
}

} // namespace kretos::gui
