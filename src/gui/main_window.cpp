#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "about_panel.h"
#include "app/bindings.h"
#include "app/events.h"
#include "error_box.h"
#include "page_control.h"
#include "profile_sketch.h"
#include "project/project_document.h"
#include "project/project_menu.h"
#include "qt_dialogs.h"
#include "sensitivity_window.h"
#include "site_window.h"
#include "translations.h"
#include "up_down.h"
#include "wheel_guard.h"
#include "widget_sync.h"

namespace kretos::gui {
namespace {

// Tells the main window when the program as a whole loses the activation to another program
// (the application's state leaves "active"), which moving between its own windows never does.
class ApplicationStateWatch : public QObject {
public:
    ApplicationStateWatch(QObject* parent, std::function<void()> away)
        : QObject(parent), away_(std::move(away)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == qApp && e->type() == QEvent::ApplicationStateChange &&
            static_cast<QApplicationStateChangeEvent*>(e)->applicationState() !=
                Qt::ApplicationActive)
            away_();
        return false;
    }

private:
    std::function<void()> away_;
};

QFont windowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

} // namespace

MainWindow::MainWindow(App& app, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), app_(app), folders_(std::make_shared<FileDialogFolders>()),
      programDir_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(app_.w.Form1.text));
    setWindowIcon(programIcon());
    setFont(windowFont());
    // Top-level windows take no font from their parent: the program's other windows and its
    // dialogs (the analysis window, message boxes, the report preview) get the main window's
    // font as the application's, never the platform's fallback.
    QApplication::setFont(windowFont());
    setDialogs(dialogs);
    setErrorBox(nullptr);
    abort_ = [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    };

    buildPages();
    buildMenu();
    sync_ = std::make_unique<WidgetSync>(app_, form_, pages_, clientArea_);
    connectControls();
    watchFocus();
    takeWheelOnlyWithFocus(this);
    sync_->copyOut();
    watchProgramActivation();
    // Nothing is unsaved at the start: what the window holds now is the new project.
    markStored(app_, "");
    showCaption();
    // Typing starts in the first field of the page the window opens on.
    if (QWidget* first = form_.find("LE_Dz")) first->setFocus();
    // The design's client area is 977 x 561 below the menu.
    resize(app_.w.Form1.clientWidth, app_.w.Form1.clientHeight + menuBar()->sizeHint().height());
}

MainWindow::~MainWindow() {
    // The core keeps no pointer into this window beyond the dialogs it answers.
    static NoDialogs none;
    if (app_.dialogs == ownDialogs_.get()) app_.dialogs = &none;
}

void MainWindow::setDialogs(Dialogs* dialogs) {
    if (!dialogs) {
        if (!ownDialogs_)
            ownDialogs_ = std::make_unique<QtDialogs>(
                this, [this] { modalClosed(); }, folders_);
        dialogs = ownDialogs_.get();
    }
    app_.dialogs = dialogs;
}

void MainWindow::setErrorBox(ErrorBox* box) {
    if (!box) {
        if (!ownErrorBox_)
            ownErrorBox_ = std::make_unique<MessageErrorBox>(this, [this] { errorBoxClosed(); });
        box = ownErrorBox_.get();
    }
    errorBox_ = box;
}

void MainWindow::buildPages() {
    clientArea_ = new QWidget(this);
    clientArea_->setObjectName(QStringLiteral("Form1_client"));
    setCentralWidget(clientArea_);
    clientArea_->installEventFilter(this);

    pages_ = new PageControl(clientArea_);
    FormBuilder b(app_.w, form_);
    b.add(app_.w.Form1, this);
    b.add(app_.w.PageControl1, pages_);

    WindowState& w = app_.w;
    struct PageDef {
        Control& page;
        void (*build)(FormBuilder&, QWidget*);
    };
    const PageDef defs[] = {{w.TabDaneProj, buildProjectPage},
                            {w.TabRurociag, buildPipePage},
                            {w.TabTrajektoria, buildTrajectoryPage},
                            {w.TS_AnalizaNaprezen, buildStressPage}};
    for (const PageDef& d : defs) {
        auto* page = new QWidget;
        page->setObjectName(QString::fromUtf8(d.page.name));
        pages_->addTab(page, QString::fromStdString(d.page.text));
        b.add(d.page, page);
        d.build(b, page);
    }
    pages_->setCurrentIndex(w.PageControl1.itemIndex);
    buildAboutPanel(b, clientArea_);
    buildReportPanel(b, clientArea_);
}

void MainWindow::buildMenu() {
    // Captions carry their access keys ("&" before the letter); the usual shortcuts are shown
    // beside their items.
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       std::function<void()> handler, QKeySequence shortcut = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        a->setShortcut(shortcut);
        connect(a, &QAction::triggered, this, [this, handler] { runEvent(handler); });
    };

    QMenu* files = menuBar()->addMenu(QStringLiteral("&Pliki"));
    files->setObjectName(QStringLiteral("Pliki"));
    item(
        files, "P_Otworz", QStringLiteral("&Otwórz projekt"),
        [this] { Menu_Otworz(app_, programDir_.toStdString()); }, QKeySequence::Open);
    item(
        files, "P_Zapisz", QStringLiteral("&Zapisz projekt"),
        [this] { Menu_Zapisz(app_, programDir_.toStdString()); }, QKeySequence::Save);
    QAction* dxf = files->addAction(QStringLiteral("&Eksportuj profil do DXF..."));
    dxf->setObjectName(QStringLiteral("P_EksportDXF"));
    connect(dxf, &QAction::triggered, this, &MainWindow::exportDxf);
    QAction* quit = files->addAction(QStringLiteral("Za&kończ program"));
    quit->setObjectName(QStringLiteral("P_Zakoncz"));
    connect(quit, &QAction::triggered, this, &MainWindow::closeFromMenu);

    QMenu* report = buildReportMenu();
    menuBar()->addMenu(report);
    QMenu* analysis = buildAnalysisMenu();
    menuBar()->addMenu(analysis);
    helpMenu_ = menuBar()->addMenu(QStringLiteral("Pomo&c"));
    helpMenu_->setObjectName(QStringLiteral("Pomoc"));
    item(
        helpMenu_, "Pom_ObslugaProg", QStringLiteral("&Obsługa programu"),
        [this] { Menu_Pomoc_Obsluga(app_, programDir_.toStdString()); }, QKeySequence(Qt::Key_F1));
    item(helpMenu_, "Pom_Oprogramie", QStringLiteral("O &programie"),
         [this] { Pom_OprogramieClick(app_); });
    for (QMenu* m : {files, report, analysis, helpMenu_})
        m->setFont(windowFont());
}

void MainWindow::connectControls() {
    // Every click, change and step the binding table names reaches the core as that event of
    // that control; exits and entries come from the focus (window_input.cpp).
    std::set<std::pair<const Control*, ControlEvent>> connected;
    for (const ControlBinding& b : controlBindings()) {
        const Control* control = &(app_.w.*b.control);
        const ControlEvent event = b.event;
        if (!connected.insert({control, event}).second) continue; // one connection a pair
        QWidget* widget = form_.find(control->name);
        if (!widget) continue;
        // A page shown fills in what the program proposes for it; that is no change of the
        // user's to the project.
        const bool byUser = !qobject_cast<QTabWidget*>(widget);
        auto run = [this, control, event, byUser](int argument = 0) {
            runEvent(
                [this, control, event, argument] { dispatch(app_, *control, event, argument); },
                byUser);
        };
        switch (event) {
        case ControlEvent::Click:
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                connect(button, &QAbstractButton::clicked, this, [run] { run(); });
            else if (auto* label = qobject_cast<CloseLabel*>(widget))
                connect(label, &CloseLabel::clicked, this, [run] { run(); });
            break;
        case ControlEvent::Change:
            if (auto* list = qobject_cast<QComboBox*>(widget))
                connect(list, &QComboBox::activated, this, [run] { run(); });
            else if (auto* slider = qobject_cast<QSlider*>(widget))
                connect(slider, &QSlider::valueChanged, this, [run] { run(); });
            else if (auto* tabs = qobject_cast<QTabWidget*>(widget))
                connect(tabs, &QTabWidget::currentChanged, this, [run] { run(); });
            break;
        case ControlEvent::Step:
            if (auto* upDown = qobject_cast<UpDown*>(widget))
                connect(upDown, &UpDown::stepped, this, [run](int step) { run(step); });
            break;
        case ControlEvent::Exit:
        case ControlEvent::Enter:
        case ControlEvent::Resize:
        case ControlEvent::Activate:
            break; // from the focus and the window's own events
        }
    }
    // A keystroke or a choice that no handler is bound to is still a change of the project: the
    // title shows it at once, not only when the field is left: once the current event is done,
    // what the widgets hold is taken in and compared with what is stored.
    auto* editCheck = new QTimer(this);
    editCheck->setSingleShot(true);
    editCheck->setInterval(0);
    connect(editCheck, &QTimer::timeout, this, [this] {
        if (inEvent_ || errorPending_) return;
        sync_->copyIn();
        noteEventDone(app_, true);
        showCaption();
        updateDesign();
    });
    auto edited = [editCheck] {
        if (!editCheck->isActive()) editCheck->start();
    };
    for (QLineEdit* e : clientArea_->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, edited);
    for (QPlainTextEdit* m : clientArea_->findChildren<QPlainTextEdit*>())
        connect(m, &QPlainTextEdit::textChanged, this, edited);
    for (QComboBox* b : clientArea_->findChildren<QComboBox*>())
        connect(b, &QComboBox::activated, this, edited);
    for (QAbstractButton* b : clientArea_->findChildren<QAbstractButton*>())
        if (b->isCheckable()) connect(b, &QAbstractButton::clicked, this, edited);

    // "Generuj Raport" runs the report engine, which the core does not know.
    connect(form_.get<QAbstractButton>("B_GenerRaport"), &QAbstractButton::clicked, this,
            &MainWindow::generateReport);
}

void MainWindow::openProjectFile(const QString& path) {
    runEvent([this, path] {
        kretos::openProjectFile(app_, path.toStdString(), programDir_.toStdString());
    });
}

void MainWindow::watchFocus() {
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

void MainWindow::runEvent(std::function<void()> handler, bool byUser) {
    if (inEvent_) {
        QMetaObject::invokeMethod(
            this, [this, handler, byUser] { runEvent(handler, byUser); }, Qt::QueuedConnection);
        return;
    }
    // An error ends the user's action that raised it: what else that action would run waits
    // for the error box, which comes once the action is done, and is then dropped.
    if (errorPending_) return;
    inEvent_ = true;
    sync_->copyIn();
    noteUserInput(app_);
    bool failed = false;
    QString message;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromUtf8(e.what());
    }
    noteEventDone(app_, byUser);
    sync_->copyOut();
    showCaption();
    inEvent_ = false;
    // The analysis windows follow what the handler changed (designChanged).
    updateDesign();
    if (!failed) return;
    errorPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            errorPending_ = false;
            reportError(message);
        },
        Qt::QueuedConnection);
}

void MainWindow::updateDesign() {
    refreshDesign(app_);
    emit designChanged();
}

void MainWindow::reportError(const QString& message) {
    if (errorBox_->showError(errorBoxText(message)) && abort_) abort_();
}

void MainWindow::watchProgramActivation() {
    new ApplicationStateWatch(this, [this] { programAway_ = true; });
    // Another window of the program taking the activation (an analysis window, a box, a
    // dialog) means the program is back, but not through this window: coming back to this
    // one from there is a move between the program's own windows.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused && focused != windowHandle()) programAway_ = false;
    });
}

void MainWindow::modalClosed() {
    // Closing one of the program's boxes or dialogs is no activation of the program: the page
    // stays. Only the very first activation, when a box came before it, still sets the window
    // up, now, in the middle of the handler that asked, and not again when the window system
    // delivers the activation a moment later.
    if (app_.firstActivationDone) return;
    activationHandled_.start();
    if (inEvent_)
        dispatch(app_, app_.w.Form1, ControlEvent::Activate);
    else
        runEvent([this] { dispatch(app_, app_.w.Form1, ControlEvent::Activate); }, false);
}

void MainWindow::errorBoxClosed() {
    // As after every box, the page stays as the user's action left it (were the pipe page
    // selected again, a trajectory field that cannot be read could never be corrected, as every
    // visit to its page raises the error anew); the very first activation still sets the window
    // up.
    modalClosed();
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        // The window's activation handler is the program's: its first showing, and its coming
        // back from another program. Moving here from one of the program's own windows (an
        // analysis window, the report preview, a box that has closed) keeps the page.
        constexpr qint64 kActivationDelayMs = 2000;
        const bool programActivated = !app_.firstActivationDone || programAway_;
        programAway_ = false;
        if (activationHandled_.isValid() && activationHandled_.elapsed() < kActivationDelayMs)
            activationHandled_.invalidate();
        else if (programActivated)
            runEvent([this] { dispatch(app_, app_.w.Form1, ControlEvent::Activate); }, false);
    }
    return QMainWindow::event(e);
}

void MainWindow::showCaption() {
    const QString caption = QString::fromStdString(windowCaption(app_));
    if (windowTitle() != caption) setWindowTitle(caption);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // The window's close button, Alt+F4 and the system's own closing: without unsaved changes
    // the window closes at once; with them, the question whether to save them first. When the
    // question cannot be asked now (another event is being handled), the window stays open.
    if (!closeSettled_) {
        bool mayClose = false;
        bool asked = false;
        runEvent([this, &mayClose, &asked] {
            asked = true;
            mayClose = settleUnsavedChanges(app_, programDir_.toStdString());
        });
        if (!asked || !mayClose) {
            e->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(e);
}

void MainWindow::closeFromMenu() {
    bool confirmed = false;
    runEvent([this, &confirmed] { confirmed = Menu_Zakoncz(app_, programDir_.toStdString()); });
    if (confirmed) {
        // The one question has been asked: closing the window asks nothing more.
        closeSettled_ = true;
        close();
        QCoreApplication::quit();
    }
}

} // namespace kretos::gui
