#pragma once
// Form1, the program's only window: the menu, the four pages and the about panel, with every
// Qt event the program binds to a handler of the core delivered as one event: widgets into
// the state, the handler, the state back into the widgets, then the error box for an error
// that escaped the handler.
#include <QElapsedTimer>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

#include "app/app.h"
#include "form_builder.h"
#include "report_preview.h"

class QLineEdit;
class QPushButton;
class QMenu;
class QKeyEvent;
class QFocusEvent;

namespace kretos::gui {

class AnalysisWindow;
class ErrorBox;
class FileDialogFolders;
class PageControl;
class PilotWindow;
class SensitivityWindow;
class SiteWindow;
class VariantsWindow;
class WidgetSync;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // dialogs: what answers the core's questions; nullptr for Qt's own dialogs.
    explicit MainWindow(App& app, Dialogs* dialogs = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    App& app() { return app_; }
    // Replaces the dialogs (tests script them); nullptr goes back to Qt's own.
    void setDialogs(Dialogs* dialogs);
    // Replaces the error box (tests answer it); nullptr goes back to the message box.
    void setErrorBox(ErrorBox* box);
    // What Abort in the error box does; by default the program ends at once.
    void setAbortAction(std::function<void()> abort) { abort_ = std::move(abort); }
    // The folder of the help document and the project dialogs' home; the executable's folder
    // unless a test says otherwise.
    void setProgramDir(const QString& dir) { programDir_ = dir; }
    QString programDir() const { return programDir_; }

    // Opens the project file at path as "Otwórz projekt" does once its dialog has named it
    // (the file given on the command line, or double-clicked in the file manager).
    void openProjectFile(const QString& path);

    // The widget of a control by its name (for a labelled edit: its QLineEdit).
    QWidget* control(const std::string& name) const { return form_.find(name); }
    QMenu* helpMenu() const { return helpMenu_; }
    // The report preview on screen, or nullptr.
    ReportPreview* preview() const { return preview_; }
    // "Generuj raport": the precondition, the report from the template of the program's
    // folder, then its preview; an error reaches the error box and no preview opens.
    void generateReport();
    // "Analizy" -> "Profil terenu i przykrycie...": the site window, non-modal, one at a time.
    void openSiteWindow();
    SiteWindow* siteWindow() const;
    // "Analizy" -> "Analiza wrażliwości...": the analysis window, non-modal, one at a time.
    void openSensitivityWindow();
    SensitivityWindow* sensitivityWindow() const;
    // "Analizy" -> "Porównanie wariantów...": the comparison window, non-modal, one at a time.
    void openVariantsWindow();
    VariantsWindow* variantsWindow() const;

    // "Pliki" -> "Eksportuj profil do DXF...": the vertical exaggeration, the file's name (with
    // the overwrite question), then the profile of the program's design written whole or not
    // at all; a failure, or a design whose steps stopped before the trajectory, says why in a
    // message box.
    void exportDxf();
    // What asks for the exaggeration (1, 2, 5 or 10; nullopt when cancelled); tests script it.
    void setExaggerationQuestion(std::function<std::optional<int>()> ask) {
        askExaggeration_ = std::move(ask);
    }
    // "Analizy" -> "Pilot: plan i kontrola...": the pilot hole's window, non-modal, one at a
    // time.
    void openPilotWindow();
    PilotWindow* pilotWindow() const;
    // The user changed the pilot hole's data (rod length, tolerance, survey), which the project
    // file stores: the project has changes to save.
    void pilotDataEdited();

    // Runs one event: widgets into the state, the handler, the state back into the widgets.
    // An error that escapes the handler ends the user's action that raised it: the error box
    // follows as soon as that action is done, and the action's further events are dropped.
    // An event that comes while another one is being copied back waits until that one is done.
    // byUser is false for what the window runs by itself (a resize, the activation, a page
    // shown): what its handler writes into the project is no change of the user's.
    void runEvent(std::function<void()> handler, bool byUser = true);
    // Recomputes the program's design from the state as it is and says so (designChanged): after
    // every event, while a field is typed, and when an analysis window changes the project's
    // data (the site's "Zastosuj", the pilot's data).
    void updateDesign();

signals:
    // The program's design (App::design) was recomputed: after every event, and while a field
    // is being typed. Every analysis window follows the main window through this one notice.
    void designChanged();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void buildMenu();
    void showAnalysisWindow(AnalysisWindow* window);
    QMenu* buildReportMenu();
    QMenu* buildAnalysisMenu();
    // What the widgets hold now (texts, choices, checks) put into `w`.
    void currentInputs(WindowState& w) const;
    void openPreview(std::shared_ptr<const PagedDocument> pages);
    void buildPages();
    void connectControls();
    void watchFocus();
    void reportError(const QString& message);
    bool fieldKey(QLineEdit* edit, QKeyEvent* key);
    bool buttonKey(QPushButton* button, QKeyEvent* key);
    void focusOut(QWidget* widget, QFocusEvent* e);
    void focusIn(QWidget* widget, QFocusEvent* e);
    QWidget* pageOf(const QWidget* widget) const;
    const Control* controlOf(const QWidget* widget) const;
    void closeFromMenu();
    // The title: the project's file and whether it has unsaved changes.
    void showCaption();
    void modalClosed();
    void errorBoxClosed();
    // Follows the program's activation as a whole (programAway_).
    void watchProgramActivation();

    App& app_;
    // Where the file dialogs start, shared by the window's and the preview's dialogs.
    std::shared_ptr<FileDialogFolders> folders_;
    std::unique_ptr<Dialogs> ownDialogs_;
    std::unique_ptr<ErrorBox> ownErrorBox_;
    ErrorBox* errorBox_ = nullptr;
    std::function<void()> abort_;
    std::function<std::optional<int>()> askExaggeration_;
    QString programDir_;

    FormWidgets form_;
    PageControl* pages_ = nullptr;
    QWidget* clientArea_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QPointer<ReportPreview> preview_;
    QPointer<SensitivityWindow> sensitivity_;
    QPointer<VariantsWindow> variants_;
    QPointer<PilotWindow> pilot_;
    QPointer<SiteWindow> site_;
    std::unique_ptr<WidgetSync> sync_;
    bool inEvent_ = false;
    bool errorPending_ = false;       // an error box is due: the current action is abandoned
    bool closeSettled_ = false;       // "Zakończ program" has asked its question already
    QPointer<QWidget> lastFocus_;     // the widget that had the focus last
    QElapsedTimer activationHandled_; // since a closing box or dialog gave the activation back
    // The program lost the activation to another program and none of its windows has had it
    // since: the main window's next activation is the program's coming back.
    bool programAway_ = false;
};

} // namespace kretos::gui
