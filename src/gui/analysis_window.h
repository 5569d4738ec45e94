#pragma once
// What every analysis window of the menu "Analizy" shares: a window beside Form1, never modal,
// one of each kind (the main window keeps it, and it is deleted when closed); it follows the
// main window through its one notice, MainWindow::designChanged, recomputing at once from the
// program's design (its own edits once the events of the moment are done); its exports go through the
// program's one pair of routines (save_file.h) and its charts through ChartView.
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/app.h"

namespace kretos::gui {

class AnalysisWindow : public QWidget {
    Q_OBJECT
public:
    // `inputs` puts what the main window's widgets hold now into a copy of its state, so the
    // window follows a field being typed before its exit runs. A window whose results do not
    // depend on the main window's inputs (the variants are projects of their own) does not
    // follow its notice.
    enum class Follow { Design, Nothing };
    AnalysisWindow(App& app, std::function<void(WindowState&)> inputs, const char* objectName,
                   const QString& title, QWidget* parent, Follow follow = Follow::Design);

    // Recomputes once the events of the moment are done: a burst of keystrokes or notices
    // costs one run.
    void scheduleUpdate();
    // Recomputes now.
    virtual void recompute() = 0;

protected:
    // Escape that no field or cell editor of the window has taken closes it, as it closes a
    // dialog; closing goes through the window's own draft policy (closeEvent).
    void keyPressEvent(QKeyEvent* e) override;
    // The program's folder (MainWindow::programDir), for what the core does as the main menu
    // does; empty without a main window.
    QString programDir() const;
    // A copy of the program's state with what the main window's widgets hold now.
    void copyState(App& copy) const;
    // recompute() calls this first: a run scheduled and not yet due is not needed any more.
    void updateStarted() { timer_.stop(); }

    App& app_;

private:
    std::function<void(WindowState&)> inputs_;
    QTimer timer_;
};

} // namespace kretos::gui
