#pragma once
// The project in the window as a document: the file it was last saved to or opened from, and
// whether its inputs have changed since then (or since the program started), so that unsaved
// work is never set aside without a question.
#include <string>
#include <string_view>
#include <vector>

#include "project/project_records.h"

namespace kretos {
struct App;

struct ProjectDocument {
    std::string file;   // the file of the last save or open that succeeded; empty before
    ProjectData stored; // what the project file holds (or held at the start)
    bool modified = false;
    // The blocks of a newer KRETOS that the project file held: written back unchanged on saving.
    std::vector<KeptBlock> keptBlocks;
};

// Edits that a window beside the main one holds and the project has not taken yet (the site
// window's tables before "Zastosuj"). They are unsaved changes of the project: the title shows
// "*", and the question before the project is set aside covers them: Yes takes them in and
// saves, No lets them go. Opening another project lets them go too, so they never reach it.
class ProjectDraft {
public:
    virtual ~ProjectDraft() = default;
    virtual bool pending() const = 0;
    // Takes the edits into the project; false, after saying why, when they do not read.
    virtual bool apply() = 0;
    // Lets them go: the window shows the project's data again.
    virtual void drop() = 0;
};

// Changed inputs, or a draft pending (App::draft).
bool hasUnsavedChanges(const App& app);
// Lets a pending draft go (another project replaces this one).
void dropDraft(App& app);

// The window's inputs as they are now are the document as stored: after a save or an open
// that succeeded (file names the file) and at the start (file empty).
void markStored(App& app, std::string file);

// The window's inputs are held by no file (a variant from the window brought back): no file,
// and every change check finds them unsaved until they are saved.
void markUnstored(App& app);

// An event runs in three steps: what the user typed or picked is taken into the state, the
// handler runs, the state goes back to the widgets. After the first step any difference from
// what is stored is the user's change.
void noteUserInput(App& app);
// After the handler. A handler the user ran (a click, a field left, a step, a menu command)
// may change the project; one the window runs by itself (a resize, the activation, a page
// shown) only fills in or rewrites what the program proposes (the cover of the stress page),
// which is no change of the user's and so becomes part of what is stored.
void noteEventDone(App& app, bool ranByUser);

// The window's title: "KRETOS" before any save or open, then the project file's name,
// "Przejście Wisła.krt – KRETOS", with "*" before the name while there are unsaved changes.
std::string windowCaption(const App& app);

// Before the project in the window is set aside (the program ends, another project is opened):
// with unsaved changes (a pending draft among them) asks "Zapisać zmiany w projekcie?" naming the
// file, with Yes (the draft taken in, then save, asking for a name when there is no file yet),
// No (let them go, the draft too) and Cancel. True when the caller may
// go on: there were no changes, they were saved, or the user let them go.
bool settleUnsavedChanges(App& app, std::string_view programDir);

// The question itself, for the document's file (empty before any save or open).
std::string unsavedChangesQuestion(const std::string& file);

} // namespace kretos
