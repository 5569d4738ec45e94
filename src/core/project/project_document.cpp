/*
 * Tracks whether the project differs from what its file holds, and settles unsaved changes with
 * the user. The document keeps a file name, a snapshot from collectProject and a modified flag,
 * while a pending draft counts as a change beside them. Storing takes a new snapshot; input and
 * events are then compared with it.
 */
#include "project/project_document.h"

#include <utility>

#include "app/app.h"
#include "platform/platform.h"
#include "project/project_menu.h"

namespace kretos {
namespace {

bool differsFromStored(const App& app) {
    return !(collectProject(app) == app.document.stored);
}

// The file's name without its folders, whichever separator the path uses.
std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

bool hasUnsavedChanges(const App& app) {
    return app.document.modified || (app.draft && app.draft->pending());
}

void dropDraft(App& app) {
    if (app.draft && app.draft->pending()) app.draft->drop();
}

void markUnstored(App& app) {
    app.document.file.clear();
    app.document.stored = ProjectData{};
    app.document.modified = true;
}

void markStored(App& app, std::string file) {
    app.document.file = std::move(file);
    app.document.stored = collectProject(app);
    app.document.modified = false;
}

// Only raises the flag; going back to the stored values lowers it in noteEventDone.
void noteUserInput(App& app) {
    if (differsFromStored(app)) app.document.modified = true;
}

void noteEventDone(App& app, bool ranByUser) {
    // Changes the program makes by itself join the snapshot, but only while nothing is modified,
    // or the user's own changes would be taken for stored.
    if (ranByUser)
        app.document.modified = differsFromStored(app);
    else if (!app.document.modified)
        app.document.stored = collectProject(app);
}

std::string windowCaption(const App& app) {
    if (app.document.file.empty()) return "KRETOS";
    return (hasUnsavedChanges(app) ? "*" : "") + fileNameOf(app.document.file) +
           " \xE2\x80\x93 KRETOS"; // an en dash, as window titles have it
}

std::string unsavedChangesQuestion(const std::string& file) {
    std::string text = "Zapisać zmiany w projekcie?";
    if (!file.empty()) text += "\n\n" + platform::nativePath(file);
    return text;
}

// True means the caller may go on; Cancel, a draft that cannot be applied or a failed save gives
// false.
bool settleUnsavedChanges(App& app, std::string_view programDir) {
    if (!hasUnsavedChanges(app)) return true;
    switch (app.dialogs->askYesNoCancel(unsavedChangesQuestion(app.document.file), "KRETOS")) {
    case Answer::Yes:
        if (app.draft && app.draft->pending()) {
            // The draft goes in before saving, and the flag is raised so that a save that fails
            // still leaves the change marked.
            if (!app.draft->apply()) return false;
            noteUserInput(app);
        }
        return app.document.file.empty() ? saveProjectAs(app, programDir)
                                         : saveProject(app, app.document.file, programDir);
    case Answer::No:
        dropDraft(app);
        return true;
    case Answer::Cancel:
        break;
    }
    return false;
}

} // namespace kretos
