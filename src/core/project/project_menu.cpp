#include "project/project_menu.h"

#include <filesystem>

#include "app/app.h"
#include "project/project_reader.h"
#include "project/project_writer.h"

namespace kretos {
namespace {

// The report template and the help document are found relative to the program's folder, and
// a file dialog may have changed the current one.
void restoreProgramFolder(std::string_view programDir) {
    if (programDir.empty()) return;
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::path(programDir), ec);
}

// The results that opening a project empties, in the order they are emptied.
constexpr const char* kEmptiedResults[] = {
    // allowable bending and the three radii
    "LE_DopNapZgin", "LE_Praktyki", "LE_dopuszczNZ", "LE_DCA",
    // installation stresses
    "LE_NaprRozcB", "LE_NaprRozcC", "LE_NaprRozcD", "LE_NaprRozcE", "LE_NaprRozcG", "LE_NaprZginB",
    "LE_NaprZginC", "LE_NaprZginD", "LE_NaprZginE", "LE_NaprZginG", "LE_CisnRoznB", "LE_CisnRoznC",
    "LE_CisnRoznD", "LE_CisnRoznE", "LE_NaprObwB", "LE_NaprObwC", "LE_NaprObwD", "LE_NaprObwE",
    "LE_NaprObwG", "LE_NaprLaczRZB", "LE_NaprLaczRZC", "LE_NaprLaczRZD", "LE_NaprLaczRZE",
    "LE_NaprLaczRZG", "LE_NaprLaczRZOB", "LE_NaprLaczRZOC", "LE_NaprLaczRZOD", "LE_NaprLaczRZOE",
    "LE_NaprLaczRZOG",
    // operating stresses
    "LE_NaprTermiczne", "LE_sumObcRury", "LE_NaprObwodObc", "LE_NaprScinObc", "LE_NaprScin",
    "LE_DopNapObwod", "LE_DopNaprScin"};

void resetResults(App& app) {
    for (const char* name : kEmptiedResults)
        app.w.find(name)->text.clear();
    app.w.LE_WprowOdlegPrzesz.text = "0,0";
    app.w.LE_ZaglPrzesz.text = "0,0";
    app.w.LE_Naprez_Status.text = "Wykonaj obliczenia!";
    app.w.PageControl1.itemIndex = PageDaneProj;
}

} // namespace

void openProject(App& app, const ProjectData& data) {
    applyProject(app, data);
    if (!app.w.LE_WysokGrunt.text.empty()) app.g.przykGRecznie = 1;
    resetResults(app);
}

void Menu_Zapisz(App& app, std::string_view programDir) {
    FileDialogRequest request;
    request.title = "Zapisz projekt jako ...";
    request.filter = kProjectFilter;
    request.defaultExtension = kProjectExtension;
    request.fileName = app.g.PlikProjektu;
    request.overwritePrompt = true;
    const auto path = app.dialogs->saveFileName(request);
    if (!path) return;
    app.g.PlikProjektu = *path;

    const SaveResult result = saveProjectFile(app, *path);
    if (result != SaveResult::NotCreated) restoreProgramFolder(programDir);
    if (result != SaveResult::Saved) app.dialogs->message("Błąd zapisu do pliku!");
}

void Menu_Otworz(App& app, std::string_view programDir) {
    FileDialogRequest request;
    request.title = "Otwórz projekt";
    request.filter = kProjectFilter;
    request.defaultExtension = kProjectExtension;
    const auto path = app.dialogs->openFileName(request);
    if (!path) return;
    app.g.PlikProjektu = *path;

    const ReadResult result = readProjectFile(*path);
    if (result.status != ReadStatus::NotOpened) restoreProgramFolder(programDir);
    if (result.status != ReadStatus::Read) {
        app.dialogs->message("Błąd otwarcia pliku!");
        return;
    }
    openProject(app, result.data);
}

} // namespace kretos
