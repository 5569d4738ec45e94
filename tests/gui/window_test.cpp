// Window-level behaviour: layout on resize, activation, the about panel, help, closing, the
// error box, the dialogs' filters and a start without translations.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QSlider>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include "about_panel.h"
#include "pilot_window.h"
#include "sensitivity_window.h"
#include "variants_window.h"
#include "app/bindings.h"
#include "input/field_table.h"
#include "labeled_edit.h"
#include "qt_dialogs.h"
#include "report/report_objects.h"
#include "translations.h"
#include "up_down.h"
#include "window_fixture.h"

namespace kretos::gui::testing {
namespace {

class MainWindowTest : public WindowTest {
protected:
    QAction* action(const char* name) {
        auto* a = window.findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    QTabWidget* pages() { return widget<QTabWidget>("PageControl1"); }
};

TEST_F(MainWindowTest, OpensOnThePipePageWithTheDesignedControls) {
    EXPECT_EQ(window.windowTitle(), "KRETOS");
    EXPECT_EQ(window.objectName(), "Form1");
    EXPECT_EQ(pages()->currentIndex(), 1);
    const char* captions[] = {"Dane opracowania", "Dane wyjściowe", "Trajektoria przewiertu",
                              "Analiza naprężeń"};
    ASSERT_EQ(pages()->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pages()->tabText(i), QString::fromUtf8(captions[i]));
    // Every control of the state has its widget, under its own name.
    for (const Control* c : app.w.all())
        EXPECT_NE(window.findChild<QWidget*>(QString::fromUtf8(c->name)) ?: window.control(c->name),
                  nullptr)
            << c->name;
    EXPECT_EQ(text("LE_Dz"), "173,1");
    EXPECT_EQ(edit("LE_Dz")->toolTip(), "Średnica zewnętrzna rury bez powloki");
    EXPECT_TRUE(edit("LE_DopNapZgin")->isReadOnly());
    EXPECT_EQ(edit("LE_DopNapZgin")->focusPolicy(), Qt::ClickFocus);
    EXPECT_FALSE(window.control("LabeledEdit1")->isVisibleTo(&window));
    EXPECT_FALSE(window.control("Dane_wyj")->isVisibleTo(&window));
    // The menu: Pliki and Pomoc, with their items.
    const char* items[] = {"P_Otworz", "P_Zapisz", "P_Zakoncz", "Pom_ObslugaProg",
                           "Pom_Oprogramie"};
    for (const char* name : items)
        action(name);
    EXPECT_EQ(action("P_Zakoncz")->text(), "Za&kończ program"); // with its access key
}

TEST_F(MainWindowTest, GroupBoxesStayCentredOnTheirPagesAfterAResize) {
    for (QSize size : {QSize(1280, 800), QSize(1100, 700), QSize(1920, 1080)}) {
        window.resize(size);
        QApplication::processEvents();
        QWidget* page = window.control("TabRurociag");
        // The state knows the page's true size: the tab widget's frame was reported to it.
        EXPECT_EQ(page->width(), app.w.TabDaneProj.geometry.width);
        EXPECT_EQ(page->height(), app.w.TabDaneProj.geometry.height);
        for (const char* name : {"GroupBoxRura", "GB_AnalizaNapr", "GB_DaneOpracowania"}) {
            const QRect box = window.control(name)->geometry();
            EXPECT_LE(std::abs(box.left() - (page->width() - box.width() - box.left())), 1)
                << name << " at " << size.width();
            EXPECT_LE(std::abs(box.top() - (page->height() - box.height() - box.top())), 1)
                << name << " at " << size.height();
        }
        const QRect traj = window.control("GB_Trajektoria")->geometry();
        EXPECT_EQ(traj.top(), 4);
        EXPECT_LE(std::abs(traj.left() - (page->width() - traj.width() - traj.left())), 1);
        EXPECT_EQ(window.control("GroupBoxRura")->size(), QSize(805, 360));
    }
}

TEST_F(MainWindowTest, ComingBackFromAnotherProgramSelectsThePipePageAndKeepsObstacles) {
    showPage(2);
    app.Przeszkody.add(3, 100);
    QWidget other;
    leaveForAnotherProgram(other);
    EXPECT_EQ(pages()->currentIndex(), 2);
    window.activateWindow();
    ASSERT_EQ_EVENTUALLY(pages()->currentIndex(), 1);
    EXPECT_EQ(app.Przeszkody.entries().size(), 1u);
    EXPECT_EQ(app.Przeszkody.entries()[0].odleg, 100.0);
}

// Moving between the program's own windows is no activation of the program: the page stays,
// coming back from each of the analysis windows.
TEST_F(MainWindowTest, ComingBackFromAnAnalysisWindowKeepsThePage) {
    for (const char* action : {"A_AnalizaWrazliwosci", "A_PorownanieWariantow", "A_ProfilTerenu",
                               "A_PilotPlanKontrola"}) {
        SCOPED_TRACE(action);
        showPage(2);
        window.findChild<QAction*>(action)->trigger();
        QWidget* side = QApplication::activeWindow();
        ASSERT_EVENTUALLY((side = QApplication::activeWindow()) && side != &window);
        window.activateWindow();
        ASSERT_EVENTUALLY(window.isActiveWindow());
        QTest::qWait(20);
        EXPECT_EQ(pages()->currentIndex(), 2);
        side->close();
    }
}

// Scrolling past a list or an up-down the user did not click changes nothing: the wheel goes on
// to the parent. With the focus, a list follows the wheel as before.
TEST_F(MainWindowTest, ListsAndUpDownsTakeTheWheelOnlyWithTheFocus) {
    const auto wheel = [](QWidget* w) {
        const QPointF at = w->rect().center();
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    };
    struct Case {
        int page;
        const char* list;
        const char* otherField; // where the focus is when the wheel turns over the list
        QString next;           // the item the wheel selects with the focus
    };
    const Case cases[] = {{1, "CB_Grunt_DCA", "LE_Dz", "Piaski średnio zagęszczone"},
                          {1, "CB_balast", "LE_Dz", "tak"},
                          {3, "CB_pojazdyObc", "LE_TempMont", "samochody"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        showPage(c.page);
        auto* list = widget<QComboBox>(c.list);
        EXPECT_NE(list->focusPolicy(), Qt::WheelFocus); // the wheel gives no focus
        click(c.otherField);
        EXPECT_FALSE(wheel(list));
        EXPECT_EQ(list->currentIndex(), 0);
        list->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(list->hasFocus());
        wheel(list);
        EXPECT_EQ(list->currentText(), c.next);
    }
    // The ballast chosen with the wheel is a choice like any other: the liquid becomes available.
    EXPECT_TRUE(window.control("CB_cieczbalast")->isEnabled());

    showPage(2);
    click("LE_Traj_L");
    auto* upDown = widget<UpDown>("UD_Traj_Hwe");
    const int position = app.w.UD_Traj_Hwe.position;
    for (QWidget* w : {static_cast<QWidget*>(upDown), static_cast<QWidget*>(upDown->upButton())})
        EXPECT_FALSE(wheel(w));
    QApplication::processEvents();
    EXPECT_EQ(text("LE_Traj_Hwe"), "12,0");
    EXPECT_EQ(app.w.UD_Traj_Hwe.position, position);
    EXPECT_EQ(upDown->position(), position);
}

// Assistive technology announces each control by its caption, a stress grid cell by its row and
// column, so it (and an automated check of the window) can address it.
TEST_F(MainWindowTest, ControlsAreNamedForAssistiveTechnology) {
    // What a screen reader reads: the accessible name (for a list Qt's interface reads the
    // chosen item; the name is the list's own property).
    const auto announced = [this](const char* control) {
        QWidget* w = window.control(control);
        if (!w) return QStringLiteral("(no widget)");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        EXPECT_NE(a, nullptr) << control;
        if (a && !qobject_cast<QComboBox*>(w)) {
            EXPECT_EQ(a->text(QAccessible::Name).toStdString(), w->accessibleName().toStdString())
                << control;
        }
        return w->accessibleName();
    };
    const QString rule = QStringLiteral("Zastosuj minimalny promień gięcia [m] wynikający z: ");
    const std::pair<const char*, QString> cases[] = {
        {"RB_praktyki", rule + "praktyki"},
        {"RB_Nzd", rule + "dopuszczalngo naprężenia zginającego"},
        {"RB_DCA", rule + "wytycznych DCA"},
        {"LE_NaprRozcB", "Naprężenie rozciągające [MPa] – Punkt B"},
        {"LE_NaprZginG", "Naprężenie zginające [MPa] – Graniczne"},
        {"LE_CisnRoznE", "Ciśnienie różnicowe [kPa] – Punkt E"},
        {"LE_NaprObwC", "Naprężenie obwodowe [MPa] – Punkt C"},
        {"LE_NaprLaczRZB", "rozciągające + zginające [-] – Punkt B"},
        {"LE_NaprLaczRZOD", "rozciąg. + zgin. + obwodowe [-] – Punkt D"},
        {"LE_WspPoissona", "Współczynnik Poissona dla stali [-]"},
        {"LE_TempMont", "Temp. montażu [°C]"},
        {"LE_Traj_L", "Odległość FA [m] L="},
        {"LE_DopNapZgin", "Dopuszczalne naprężenie zginające rury [MPa]"},
        {"LE_Praktyki", "praktyki"},
        {"CB_Grunt_DCA", "Rodzaj gruntu wg DCA"},
        {"CB_balast", "Balastowanie"},
        {"CB_cieczbalast", "Ciecz balastująca"},
        {"CB_pojazdyObc", "Pojazdy"},
        // Lines and memos without a label of their own.
        {"LE_Traj_Status", "Stan trajektorii"},
        {"LE_Naprez_Status", "Stan analizy naprężeń"},
        {"RE_Tytul", "Tytuł opracowania"},
        {"RE_Inwestycja", "Inwestycja"},
        {"RE_Inwestor", "Inwestor"},
        {"RE_Projekt", "Projekt"},
        {"RE_Projektant", "Projektant"},
        {"RE_Data", "Data"},
    };
    for (const auto& [control, name] : cases)
        EXPECT_EQ(announced(control).toStdString(), name.toStdString()) << control;

    // Every numeric input field is named after its caption.
    for (const FieldRule& f : inputFields()) {
        if (!window.control(f.name)->isVisibleTo(&window)) continue; // hidden companions
        EXPECT_EQ(announced(f.name).toStdString(),
                  accessibleCaption(QString::fromUtf8(f.caption)).toStdString())
            << f.name;
    }
    // Every cell of the stress grid has a name of its own.
    QSet<QString> cells;
    for (auto* e : window.control("GB_NaprInst")->findChildren<QLineEdit*>()) {
        EXPECT_TRUE(e->accessibleName().contains(QStringLiteral(" – ")))
            << e->objectName().toStdString();
        cells.insert(e->accessibleName());
    }
    EXPECT_EQ(cells.size(), 29);
    // A caption label is its control's buddy, also where the caption follows the probe.
    auto* probe = qobject_cast<QLabel*>(window.control("L_OdlgOpis"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->buddy(), window.control("E_odlgPokaz"));
}

TEST_F(MainWindowTest, AboutPanelIsCentredOverThePagesAndClosesEitherWay) {
    showPage(2);
    action("Pom_Oprogramie")->trigger();
    QWidget* panel = window.control("P_Oprogramie");
    ASSERT_TRUE(panel->isVisible());
    QWidget* page = pages()->currentWidget();
    EXPECT_LE(std::abs(panel->x() - (page->width() - 560) / 2), 1);
    EXPECT_LE(std::abs(panel->y() - (page->height() - 361) / 2), 1);
    EXPECT_EQ(panel->size(), QSize(560, 361));
    // Over the pages, which stay usable.
    QWidget* top = panel->parentWidget()->childAt(panel->geometry().center());
    EXPECT_TRUE(top == panel || panel->isAncestorOf(top));
    typeInto("LE_Traj_L", "210");
    EXPECT_EQ(text("LE_Traj_L"), "210");

    auto* close = widget<CloseLabel>("L_ZamknijOprog");
    EXPECT_EQ(close->toolTip(), "Zamknij");
    QTest::mouseMove(close);
    ASSERT_EVENTUALLY(close->hovered());
    EXPECT_EQ(close->palette().color(QPalette::Window), QColor(Qt::black));
    click(close);
    EXPECT_FALSE(panel->isVisible());

    action("Pom_Oprogramie")->trigger();
    ASSERT_TRUE(panel->isVisible());
    click("Button1");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowTest, ReportPanelHasItsDesignAndClosesEitherWay) {
    QWidget* panel = window.control("P_SkladRaport");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    window.runEvent([this] { R_SkladRapClick(app); });
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(),
              QRect(app.w.P_SkladRaport.geometry.left, app.w.P_SkladRaport.geometry.top, 272, 449));
    QWidget* top = panel->parentWidget()->childAt(panel->geometry().center());
    EXPECT_TRUE(top == panel || panel->isAncestorOf(top));
    // Children at their places, with their captions and start states.
    // Inside the group box below its caption, never narrower than the text.
    QWidget* methods = window.control("CB_SilaInst_MO");
    EXPECT_EQ(methods->x(), 30);
    EXPECT_GT(methods->y(), 58);
    EXPECT_EQ(methods->height(), 20);
    EXPECT_GE(methods->width(), std::max(120, methods->sizeHint().width()));
    // The buttons 120 px lower than the design's 286, below the rows of the fourth to eighth
    // sections.
    EXPECT_EQ(window.control("B_GenerRaport")->geometry(), QRect(150, 406, 97, 25));
    QWidget* profile = window.control("CB_ProfilSily");
    EXPECT_EQ(profile->x(), 30);
    EXPECT_EQ(profile->y(), methods->y() + 24);
    EXPECT_FALSE(widget<QAbstractButton>("CB_ProfilSily")->isChecked());
    EXPECT_EQ(widget<QAbstractButton>("CB_ProfilSily")->text(), "Profil przewiertu i siły");
    QWidget* sensitivity = window.control("CB_AnalizaWrazliwosci");
    EXPECT_EQ(sensitivity->x(), 30);
    EXPECT_EQ(sensitivity->y(), profile->y() + 24);
    EXPECT_FALSE(widget<QAbstractButton>("CB_AnalizaWrazliwosci")->isChecked());
    EXPECT_EQ(widget<QAbstractButton>("CB_AnalizaWrazliwosci")->text(), "Analiza wrażliwości");
    QWidget* variants = window.control("CB_PorownanieWariantow");
    EXPECT_EQ(variants->y(), sensitivity->y() + 24);
    EXPECT_FALSE(variants->isEnabled());
    QWidget* check = window.control("CB_KontrolaPilota");
    EXPECT_EQ(window.control("CB_PlanPilota")->y(), sensitivity->y() + 48);
    EXPECT_EQ(check->y(), sensitivity->y() + 72);
    for (const char* name : {"CB_PlanPilota", "CB_KontrolaPilota"})
        EXPECT_FALSE(widget<QAbstractButton>(name)->isChecked()) << name;
    QWidget* sections = window.control("GB_SkladoweRaportu");
    EXPECT_LE(check->geometry().bottom(), sections->height());
    EXPECT_LT(sections->geometry().bottom(), window.control("B_GenerRaport")->y());
    EXPECT_TRUE(widget<QAbstractButton>("RB_TerenPlaski")->isChecked());
    EXPECT_FALSE(widget<QAbstractButton>("RB_CiekWodny")->isChecked());
    for (const char* name : {"CB_DaneOprac", "CB_SilaInst", "CB_SilaInst_MO"})
        EXPECT_TRUE(widget<QAbstractButton>(name)->isChecked()) << name;
    EXPECT_EQ(widget<QAbstractButton>("CB_SilaInst")->text(), "Dane wyjściowe i wyniki");
    EXPECT_EQ(widget<QGroupBox>("GB_WybierzRysunek")->title(), "Wybierz rysunek");

    // A choice reaches the state with the next event.
    click("RB_CiekWodny");
    auto* close = widget<CloseLabel>("L_Krzyzyk");
    EXPECT_EQ(close->toolTip(), "Zamknij");
    click(close);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(app.w.RB_CiekWodny.checked);
    EXPECT_FALSE(app.w.RB_TerenPlaski.checked);

    window.runEvent([this] { R_SkladRapClick(app); });
    ASSERT_TRUE(panel->isVisible());
    click("B_ZatwierdzSkladRap");
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(MainWindowTest, HelpOpensThePdfBesideTheProgram) {
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/kretos dir XXXXXX"));
    window.setProgramDir(dir.path());
    action("Pom_ObslugaProg")->trigger();
    ASSERT_EQ(dialogs.documents.size(), 1u);
    EXPECT_EQ(QString::fromStdString(dialogs.documents[0]), dir.path() + "/Pomoc/Pomoc.pdf");
    EXPECT_TRUE(dialogs.messages.empty());
}

// The question is one of the program's own windows: coming back from it is no activation of the
// program, so the window keeps its page (only coming back from another program shows the pipe
// page).
TEST_F(MainWindowTest, AnsweringNoToClosingKeepsEverythingAndThePage) {
    showPage(2);
    typeInto("LE_Traj_L", "150");
    // As the real question box does, the question takes the window's activation away.
    QWidget box;
    dialogs.whileAsking = [&box] {
        box.show();
        box.activateWindow();
        ASSERT_EVENTUALLY(box.isActiveWindow());
        box.hide();
    };
    // The typed text is an unsaved change: the question is whether to save it, and Anuluj
    // stays, as No to "Zamknąć program?" does.
    dialogs.choices = {Answer::Cancel};
    action("P_Zakoncz")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zapisać zmiany w projekcie?");
    EXPECT_EQ(dialogs.questions[0].second, "KRETOS");
    window.activateWindow();
    ASSERT_EVENTUALLY(window.isActiveWindow());
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(pages()->currentIndex(), 2);
    EXPECT_EQ(text("LE_Traj_L"), "150");

    dialogs.whileAsking = nullptr;
    dialogs.choices = {Answer::No};
    action("P_Zakoncz")->trigger();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, WithoutChangesZakonczProgramAsksWhetherToClose) {
    showPage(2);
    dialogs.answers = {false};
    action("P_Zakoncz")->trigger();
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0].first, "Zamknąć program?");
    EXPECT_EQ(dialogs.questions[0].second, "KRETOS");
    EXPECT_TRUE(window.isVisible());
    dialogs.answers = {true};
    action("P_Zakoncz")->trigger();
    EXPECT_EQ(dialogs.questions.size(), 2u); // closing the window asks nothing more
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, AnUnreadableNumberShowsTheErrorBoxAndKeepsWhatWasWritten) {
    // A pasted text passes no key filter.
    QApplication::clipboard()->setText("1,2,3");
    click("LE_Dz");
    QTest::keyClick(edit("LE_Dz"), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit("LE_Dz"), Qt::Key_V, Qt::ControlModifier);
    leaveTo("LE_GrS");
    ASSERT_EQ_EVENTUALLY(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], errorBoxText(QStringLiteral("\"1,2,3\" is an invalid float")));
    EXPECT_TRUE(errors.texts[0].startsWith("\"1,2,3\" is an invalid float."));
    EXPECT_EQ(text("LE_Dz"), "1,2,3");
    EXPECT_EQ(aborts, 0);

    // Every recomputation now fails the same way. One that writes the geometry before it reads
    // the pipe leaves that much shown.
    showPage(2);
    typeInto("LE_Traj_L", "150");
    QApplication::processEvents();
    const std::size_t before = errors.texts.size();
    leaveTo("LE_prostyL5");
    ASSERT_EQ_EVENTUALLY(errors.texts.size(), before + 1);
    EXPECT_EQ(errors.texts.back(), errors.texts[0]);
    EXPECT_EQ(text("LE_Traj_L3"), "-12,7");
    EXPECT_EQ(text("LE_Traj_Status"), "Długość odcinka DC mniejsza od zera!");
    EXPECT_EQ(text("LE_SilaCiagn"), "49,16"); // the force of the last complete run stays

    typeInto("LE_Traj_L", "160");
    QApplication::processEvents();
    errors.answerAbort = true;
    leaveTo("LE_prostyL5");
    ASSERT_EQ_EVENTUALLY(aborts, 1);
}

// An error ends the action that raised it: clicking "OBLICZ" from a field that cannot be read
// shows the error box only, and the click computes nothing.
TEST_F(MainWindowTest, AnErrorEndsTheActionThatRaisedIt) {
    click("B_Obl_DNZ");
    showPage(3);
    typeInto("LE_TempMont", "-");
    click("B_OblNapr");
    ASSERT_EQ_EVENTUALLY(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], errorBoxText(QStringLiteral("\"-\" is an invalid float")));
    EXPECT_EQ(text("LE_NaprRozcB"), "");
    // The next action runs as usual.
    typeInto("LE_TempMont", "20");
    click("B_OblNapr");
    QApplication::processEvents();
    EXPECT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(text("LE_NaprRozcB"), "1,67");
}

TEST(QtNameFilter, TurnsTheCoresFilterIntoQts) {
    EXPECT_EQ(toQtNameFilter("Projekty programu \"KRETOS\" (*.krt)|*.krt"),
              "Projekty programu \"KRETOS\" (*.krt)");
    EXPECT_EQ(toQtNameFilter("Projekty|*.krt"), "Projekty (*.krt)");
    EXPECT_EQ(toQtNameFilter("PDF|*.pdf|Wszystkie|*.*"), "PDF (*.pdf);;Wszystkie (*.*)");
    EXPECT_EQ(toQtNameFilter("Obrazy|*.png;*.jpg"), "Obrazy (*.png *.jpg)");
}

TEST(StartUp, WithoutTheLangFolderTheWindowStartsWithItsOwnTexts) {
    QTemporaryDir dir;
    installCatalogues(*QCoreApplication::instance(), dir.path() + "/Lang");
    App app;
    MainWindow window(app);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), "KRETOS");
    EXPECT_EQ(qobject_cast<QLineEdit*>(window.control("LE_Traj_L2"))->text(), "64,5");
}

// Every click, change and step of the binding table reaches the core from its widget.
TEST_F(MainWindowTest, EveryBoundClickChangeAndStepHasItsWidgetSignal) {
    for (const ControlBinding& b : controlBindings()) {
        const Control& c = app.w.*b.control;
        QWidget* widget = window.control(c.name);
        ASSERT_TRUE(widget) << c.name;
        const bool button = qobject_cast<QAbstractButton*>(widget) != nullptr ||
                            qobject_cast<CloseLabel*>(widget) != nullptr;
        const bool changes = qobject_cast<QComboBox*>(widget) != nullptr ||
                             qobject_cast<QSlider*>(widget) != nullptr ||
                             qobject_cast<QTabWidget*>(widget) != nullptr;
        switch (b.event) {
        case ControlEvent::Click:
            EXPECT_TRUE(button) << c.name;
            break;
        case ControlEvent::Change:
            EXPECT_TRUE(changes) << c.name;
            break;
        case ControlEvent::Step:
            EXPECT_TRUE(qobject_cast<UpDown*>(widget)) << c.name;
            break;
        case ControlEvent::Exit:
        case ControlEvent::Enter:
        case ControlEvent::Resize:
        case ControlEvent::Activate:
            break;
        }
    }
}

// Escape closes an analysis window as it closes a dialog, from wherever its focus is.
TEST_F(WindowTest, EscapeClosesEachAnalysisWindow) {
    struct Kind {
        const char* name;
        void (MainWindow::*open)();
        std::function<QWidget*()> shown;
    } kinds[] = {
        {"sensitivity", &MainWindow::openSensitivityWindow,
         [this] { return static_cast<QWidget*>(window.sensitivityWindow()); }},
        {"variants", &MainWindow::openVariantsWindow,
         [this] { return static_cast<QWidget*>(window.variantsWindow()); }},
        {"pilot", &MainWindow::openPilotWindow,
         [this] { return static_cast<QWidget*>(window.pilotWindow()); }},
    };
    for (const Kind& k : kinds) {
        (window.*k.open)();
        QPointer<QWidget> w = k.shown();
        ASSERT_NE(w, nullptr) << k.name;
        ASSERT_EVENTUALLY(w->isVisible());
        QWidget* focus = w->focusWidget() ? w->focusWidget() : w.data();
        QTest::keyClick(focus, Qt::Key_Escape);
        ASSERT_EVENTUALLY(w.isNull()) << k.name; // closed, and deleted as closed windows are
    }
    EXPECT_TRUE(dialogs.questions.empty());
}

} // namespace
} // namespace kretos::gui::testing
