// The menu "Analizy": the sensitivity analysis window, which follows the window's inputs.
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "main_window.h"
#include "sensitivity_window.h"
#include "site_window.h"

namespace kretos::gui {

QMenu* MainWindow::buildAnalysisMenu() {
    QMenu* menu = new QMenu(QStringLiteral("Analizy"), this);
    menu->setObjectName(QStringLiteral("Analizy"));
    QAction* sensitivity = menu->addAction(QStringLiteral("Analiza wrażliwości..."));
    sensitivity->setObjectName(QStringLiteral("A_AnalizaWrazliwosci"));
    connect(sensitivity, &QAction::triggered, this, &MainWindow::openSensitivityWindow);
    QAction* site = menu->addAction(QStringLiteral("Profil terenu i przykrycie..."));
    site->setObjectName(QStringLiteral("A_ProfilTerenu"));
    connect(site, &QAction::triggered, this, [this] {
        // One window, a direct child of this one (the events' end finds it there to update it).
        SiteWindow* window = findChild<SiteWindow*>(QString(), Qt::FindDirectChildrenOnly);
        if (!window) {
            window = new SiteWindow(
                app_, [this](WindowState& w) { currentInputs(w); },
                // Hook for the project's unsaved-changes state: applied site data changes the
                // project.
                [] {}, this);
            window->setAttribute(Qt::WA_DeleteOnClose);
            // The picture and the cover follow every keystroke in a field of this window.
            for (QLineEdit* e : findChildren<QLineEdit*>())
                if (e->window() == this)
                    connect(e, &QLineEdit::textChanged, window, &SiteWindow::scheduleUpdate);
        }
        window->show();
        window->raise();
        window->activateWindow();
    });
    return menu;
}

SensitivityWindow* MainWindow::sensitivityWindow() const {
    return sensitivity_;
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
