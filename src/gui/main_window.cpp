#include "main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPushButton>
#include <QSlider>
#include <cstdio>
#include <cstdlib>

#include "about_panel.h"
#include "app/events.h"
#include "error_box.h"
#include "input/field_input.h"
#include "input/field_table.h"
#include "page_control.h"
#include "profile_sketch.h"
#include "project/project_menu.h"
#include "qt_dialogs.h"
#include "translations.h"
#include "up_down.h"
#include "widget_sync.h"

namespace kretos::gui {
namespace {

// A focus change the window's own losing of activation or a popping-up menu causes is no
// field's exit, and the focus coming back that way is no entry.
bool incidentalFocusChange(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
           reason == Qt::MenuBarFocusReason;
}

// Keys that move or select within a field, and the editing shortcuts: the field handles them
// itself, the key filter never sees them.
bool editingKey(const QKeyEvent* key) {
    switch (key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default:
        break;
    }
    for (QKeySequence::StandardKey k :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(k)) return true;
    return false;
}

QFont windowFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    return font;
}

} // namespace

MainWindow::MainWindow(App& app, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), app_(app), programDir_(QCoreApplication::applicationDirPath()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(app_.w.Form1.text));
    setWindowIcon(programIcon());
    setFont(windowFont());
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
    sync_->copyOut();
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
            ownDialogs_ = std::make_unique<QtDialogs>(this, [this] { modalClosed(); });
        dialogs = ownDialogs_.get();
    }
    app_.dialogs = dialogs;
}

void MainWindow::setErrorBox(ErrorBox* box) {
    if (!box) {
        if (!ownErrorBox_)
            ownErrorBox_ = std::make_unique<MessageErrorBox>(this, [this] { modalClosed(); });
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
}

void MainWindow::buildMenu() {
    auto item = [this](QMenu* menu, const char* name, const QString& caption,
                       std::function<void()> handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        connect(a, &QAction::triggered, this, [this, handler] { runEvent(handler); });
    };

    QMenu* files = menuBar()->addMenu(QStringLiteral("Pliki"));
    files->setObjectName(QStringLiteral("Pliki"));
    item(files, "P_Otworz", QStringLiteral("Otwórz projekt"),
         [this] { Menu_Otworz(app_, programDir_.toStdString()); });
    item(files, "P_Zapisz", QStringLiteral("Zapisz projekt"),
         [this] { Menu_Zapisz(app_, programDir_.toStdString()); });
    QAction* quit = files->addAction(QStringLiteral("Zakończ program"));
    quit->setObjectName(QStringLiteral("P_Zakoncz"));
    connect(quit, &QAction::triggered, this, &MainWindow::closeFromMenu);

    // The report menu comes between these two.
    helpMenu_ = menuBar()->addMenu(QStringLiteral("Pomoc"));
    helpMenu_->setObjectName(QStringLiteral("Pomoc"));
    item(helpMenu_, "Pom_ObslugaProg", QStringLiteral("Obsługa programu"),
         [this] { Menu_Pomoc_Obsluga(app_, programDir_.toStdString()); });
    item(helpMenu_, "Pom_Oprogramie", QStringLiteral("O programie"),
         [this] { Pom_OprogramieClick(app_); });
    for (QMenu* m : {files, helpMenu_})
        m->setFont(windowFont());
}

void MainWindow::connectControls() {
    for (const char* name : {"B_Obl_DNZ", "B_OblNapr", "B_WprowadzPrzeszk", "B_UsunPrzeszk",
                             "B_NastepnaPrzesz", "Button1", "CB_PolaczH", "CB_PolaczK"}) {
        auto* button = form_.get<QAbstractButton>(name);
        const std::string control = name;
        connect(button, &QAbstractButton::clicked, this,
                [this, control] { runEvent([this, control] { onClick(app_, control); }); });
    }
    connect(form_.get<CloseLabel>("L_ZamknijOprog"), &CloseLabel::clicked, this,
            [this] { runEvent([this] { onClick(app_, "L_ZamknijOprog"); }); });
    connect(form_.get<QComboBox>("CB_balast"), &QComboBox::activated, this,
            [this] { runEvent([this] { onListChange(app_, "CB_balast"); }); });
    connect(form_.get<QSlider>("TrackBar1"), &QSlider::valueChanged, this,
            [this] { runEvent([this] { onTrackBarChange(app_); }); });
    for (const char* name : {"UD_Traj_Hwe", "UD_Traj_Hwy", "UD_Traj_KatWe", "UD_Traj_KatWy"}) {
        const std::string control = name;
        connect(form_.get<UpDown>(name), &UpDown::stepped, this, [this, control](int step) {
            runEvent([this, control, step] { onUpDownClick(app_, control, step); });
        });
    }
    connect(pages_, &QTabWidget::currentChanged, this,
            [this] { runEvent([this] { onPageChange(app_); }); });
}

void MainWindow::watchFocus() {
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus) w->installEventFilter(this);
}

void MainWindow::runEvent(std::function<void()> handler) {
    if (inEvent_) {
        QMetaObject::invokeMethod(
            this, [this, handler] { runEvent(handler); }, Qt::QueuedConnection);
        return;
    }
    // An error ends the user's action that raised it: what else that action would run waits
    // for the error box, which comes once the action is done, and is then dropped.
    if (errorPending_) return;
    inEvent_ = true;
    sync_->copyIn();
    bool failed = false;
    QString message;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromUtf8(e.what());
    }
    sync_->copyOut();
    inEvent_ = false;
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

void MainWindow::reportError(const QString& message) {
    if (errorBox_->showError(errorBoxText(message)) && abort_) abort_();
}

void MainWindow::modalClosed() {
    // The window gets the activation back from the box or dialog that has just closed. Its
    // handler runs now, in the middle of the handler that asked, as the program's own flow
    // expects it (opening a project still ends on its first page), and not again when the
    // window system delivers the activation a moment later.
    activationHandled_.start();
    if (inEvent_)
        DomyslnaZakladka(app_);
    else
        runEvent([this] { DomyslnaZakladka(app_); });
}

bool MainWindow::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        constexpr qint64 kActivationDelayMs = 2000;
        if (activationHandled_.isValid() && activationHandled_.elapsed() < kActivationDelayMs)
            activationHandled_.invalidate();
        else
            runEvent([this] { DomyslnaZakladka(app_); });
    }
    return QMainWindow::event(e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    // Closing the window ends the program without a question.
    QMainWindow::closeEvent(e);
}

void MainWindow::closeFromMenu() {
    bool confirmed = false;
    runEvent([this, &confirmed] { confirmed = Menu_Zakoncz(app_); });
    if (confirmed) {
        close();
        QCoreApplication::quit();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::Resize:
        if (watched == clientArea_) runEvent([this] { onResize(app_); });
        break;
    case QEvent::KeyPress:
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            return fieldKey(edit, static_cast<QKeyEvent*>(e));
        break;
    case QEvent::FocusOut:
        focusOut(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e));
        break;
    case QEvent::FocusIn:
        focusIn(static_cast<QWidget*>(watched), static_cast<QFocusEvent*>(e));
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::fieldKey(QLineEdit* edit, QKeyEvent* key) {
    const FieldSpec* field = findField(edit->objectName().toStdString());
    if (!field || edit->isReadOnly() || editingKey(key)) return false;
    char32_t ch = 0;
    if (key->key() == Qt::Key_Backspace)
        ch = kBackspace;
    else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        ch = kEnter;
    else if (const QList<uint> text = key->text().toUcs4(); !text.isEmpty())
        ch = text.first();
    else
        return false; // a key that types nothing (modifiers, function keys)

    const KeyResult r = filterKey(*field, edit->text().toStdString(), ch, app_.fmt);
    switch (r.action) {
    case KeyResult::Pass:
        if (ch == kBackspace) return false;
        edit->insert(QString::fromStdString(r.insert));
        return true;
    case KeyResult::FocusNext:
        // Leaving the field runs its exit, as any other way of leaving it does.
        if (QWidget* next = form_.find(r.next ? r.next : "")) next->setFocus(Qt::OtherFocusReason);
        return true;
    case KeyResult::Discard:
        return true;
    }
    return true;
}

QWidget* MainWindow::pageOf(const QWidget* widget) const {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w->parentWidget() && pages_->indexOf(const_cast<QWidget*>(w)) >= 0)
            return const_cast<QWidget*>(w);
    return nullptr;
}

void MainWindow::focusOut(QWidget* widget, QFocusEvent* e) {
    if (incidentalFocusChange(e->reason())) return;
    QWidget* now = QApplication::focusWidget();
    if (now == widget) return;
    const std::string name = widget->objectName().toStdString();
    const bool isControl = app_.w.find(name) != nullptr;
    QWidget* pipePage = form_.find("TabRurociag");
    const bool leavesPipePage = pageOf(widget) == pipePage && pageOf(now) != pipePage;
    if (!now) lastFocus_ = nullptr;
    if (!isControl && !leavesPipePage) return;
    // The field's (or button's) exit, then the page's, as one event.
    runEvent([this, name, isControl, leavesPipePage] {
        if (isControl) onExit(app_, name);
        if (leavesPipePage) onExit(app_, "TabRurociag");
    });
}

void MainWindow::focusIn(QWidget* widget, QFocusEvent* e) {
    const QPointer<QWidget> previous = lastFocus_;
    lastFocus_ = widget;
    if (incidentalFocusChange(e->reason())) return;
    QWidget* trajectoryPage = form_.find("TabTrajektoria");
    const bool entersPage =
        pageOf(widget) == trajectoryPage && (!previous || pageOf(previous) != trajectoryPage);
    const bool entersButton = widget->objectName() == QLatin1String("B_OblNapr");
    if (!entersPage && !entersButton) return;
    runEvent([this, entersPage, entersButton] {
        if (entersPage) onEnter(app_, "TabTrajektoria");
        if (entersButton) onEnter(app_, "B_OblNapr");
    });
}

} // namespace kretos::gui
