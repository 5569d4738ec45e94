#include "analysis_window.h"

#include "main_window.h"

namespace kretos::gui {

AnalysisWindow::AnalysisWindow(App& app, std::function<void(WindowState&)> inputs,
                               const char* objectName, const QString& title, QWidget* parent,
                               Follow follow)
    : QWidget(parent, Qt::Window), app_(app), inputs_(std::move(inputs)) {
    setObjectName(QString::fromUtf8(objectName));
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { recompute(); });
    auto* main = qobject_cast<MainWindow*>(parent);
    if (main && follow == Follow::Design)
        // At once: the design is new and whole when the notice comes, and a window read right
        // after the event shows it (the window's own edits still wait for a burst to end).
        connect(main, &MainWindow::designChanged, this, [this] { recompute(); });
}

void AnalysisWindow::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void AnalysisWindow::scheduleUpdate() {
    timer_.start();
}

QString AnalysisWindow::programDir() const {
    auto* main = qobject_cast<const MainWindow*>(parentWidget());
    return main ? main->programDir() : QString();
}

void AnalysisWindow::copyState(App& copy) const {
    copy.copyStateFrom(app_);
    if (inputs_) inputs_(copy.w);
}

} // namespace kretos::gui
