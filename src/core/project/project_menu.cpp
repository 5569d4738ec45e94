/*
 * Saves the project in the window to a file and replaces it with one read from a file, reporting a
 * failure in a message. Each direction ends in one function that takes a path; the menu commands
 * put a file dialog before it and, for opening, the question about unsaved changes. An opened file
 * is parsed completely before the window is touched; then its data goes into the controls and the
 * results are emptied. markStored comes last in both directions, so it sees the finished state.
 */
#include "project/project_menu.h"

#include "app/app.h"
#include "platform/platform.h"
#include "project/project_document.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

namespace kretos {
namespace {

// The report template and the help document are found relative to the program's folder, and
// a file dialog may have changed the current one.
void restoreProgramFolder(std::string_view programDir) {
    if (programDir.empty()) return;
    platform::setCurrentFolder(std::string(programDir));
}

// The results that opening a project empties, in the order they are emptied.
using W = WindowState;
// Pointers to members, so the table is constant and works for whichever App is passed in. A result
// left out of it, and not reset below, would keep the figure of the project before.
constexpr Control W::*kEmptiedResults[] = {
    // allowable bending and the three radii
    &W::LE_DopNapZgin, &W::LE_Praktyki, &W::LE_dopuszczNZ, &W::LE_DCA,
    // installation stresses
    &W::LE_NaprRozcB, &W::LE_NaprRozcC, &W::LE_NaprRozcD, &W::LE_NaprRozcE, &W::LE_NaprRozcG,
    &W::LE_NaprZginB, &W::LE_NaprZginC, &W::LE_NaprZginD, &W::LE_NaprZginE, &W::LE_NaprZginG,
    &W::LE_CisnRoznB, &W::LE_CisnRoznC, &W::LE_CisnRoznD, &W::LE_CisnRoznE, &W::LE_NaprObwB,
    &W::LE_NaprObwC, &W::LE_NaprObwD, &W::LE_NaprObwE, &W::LE_NaprObwG, &W::LE_NaprLaczRZB,
    &W::LE_NaprLaczRZC, &W::LE_NaprLaczRZD, &W::LE_NaprLaczRZE, &W::LE_NaprLaczRZG,
    &W::LE_NaprLaczRZOB, &W::LE_NaprLaczRZOC, &W::LE_NaprLaczRZOD, &W::LE_NaprLaczRZOE,
    &W::LE_NaprLaczRZOG,
    // operating stresses
    &W::LE_NaprTermiczne, &W::LE_sumObcRury, &W::LE_NaprObwodObc, &W::LE_NaprScinObc,
    &W::LE_NaprScin, &W::LE_DopNapObwod, &W::LE_DopNaprScin};

void resetResults(App& app) {
    for (Control W::*result : kEmptiedResults)
        (app.w.*result).text.clear();
    // These two go back to a zero with a decimal comma, not to an empty text, so they stay out of
    // the table.
    app.w.LE_WprowOdlegPrzesz.text = "0,0";
    app.w.LE_ZaglPrzesz.text = "0,0";
    app.g.stress = StressResult{};
    setStressVerdict(app, StressVerdict::NotComputed);
    app.w.PageControl1.itemIndex = PageDaneProj;
}

} // namespace

void openProject(App& app, const ProjectData& data) {
    // A draft of the project set aside never reaches this one.
    dropDraft(app);
    applyProject(app, data);
    // Has to follow applyProject: the text tested is then the one the file brought, not that of
    // the project before.
    if (!app.w.LE_WysokGrunt.text.empty()) app.g.przykGRecznie = 1;
    resetResults(app);
}

void Menu_Zapisz(App& app, std::string_view programDir) {
    saveProjectAs(app, programDir);
}

bool saveProjectAs(App& app, std::string_view programDir) {
    FileDialogRequest request;
    request.title = "Zapisz projekt jako ...";
    request.filter = kProjectFilter;
    request.defaultExtension = kProjectExtension;
    request.fileName = app.document.file;
    request.overwritePrompt = true;
    const auto path = app.dialogs->saveFileName(request);
    // A cancelled dialog gives false without a message, so the caller can tell that nothing was
    // saved.
    if (!path) return false;
    return saveProject(app, *path, programDir);
}

bool saveProject(App& app, const std::string& path, std::string_view programDir) {
    platform::FileError why;
    const SaveResult result = saveProjectFile(app, path, nullptr, &why);
    // Done before the result is judged: a save that failed with any result but NotCreated restores
    // the folder too.
    if (result != SaveResult::NotCreated) restoreProgramFolder(programDir);
    if (result != SaveResult::Saved) {
        app.dialogs->message("Błąd zapisu do pliku!\n" + platform::cannotSave(path, why));
        return false;
    }
    markStored(app, path);
    return true;
}

void Menu_Otworz(App& app, std::string_view programDir) {
    if (!settleUnsavedChanges(app, programDir)) return;
    FileDialogRequest request;
    request.title = "Otwórz projekt";
    request.filter = kProjectFilter;
    request.defaultExtension = kProjectExtension;
    const auto path = app.dialogs->openFileName(request);
    if (!path) return;
    openProjectFile(app, *path, programDir);
}

void openProjectFile(App& app, const std::string& path, std::string_view programDir) {
    const ReadResult result = readProjectFile(path);
    if (result.status != ReadStatus::NotOpened) restoreProgramFolder(programDir);
    if (result.status != ReadStatus::Read) {
        app.dialogs->message("Błąd otwarcia pliku!\n" + cannotOpenProject(path, result));
        return;
    }
    // The order matters: markStored takes the inputs as they stand for the stored ones. Called
    // first, it would record the project being replaced.
    openProject(app, result.data);
    markStored(app, path);
}

} // namespace kretos
