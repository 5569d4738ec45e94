#pragma once
// "Zapisz projekt" and "Otwórz projekt" of the main menu.
#include <string>
#include <string_view>

namespace kretos {
struct App;
struct ProjectData;

// The file dialogs' filter and default extension.
inline constexpr const char* kProjectFilter = "Projekty programu \"KRETOS\" (*.krt)|*.krt";
inline constexpr const char* kProjectExtension = "krt";

// Asks for a file name (proposing the project's file, App::document.file) and saves the project
// there. programDir is the program's own folder, made current again afterwards; empty leaves the
// folder alone.
void Menu_Zapisz(App& app, std::string_view programDir = {});

// What "Zapisz projekt" does; true when the project was saved (not when the dialog was
// cancelled or the save failed).
bool saveProjectAs(App& app, std::string_view programDir = {});

// Saves the project to path without a dialog; a failure is told with "Błąd zapisu do pliku!"
// and, on the next line, the file and why (cannotSave). True when it was saved: path is then
// the project's file and nothing is left unsaved.
bool saveProject(App& app, const std::string& path, std::string_view programDir = {});

// With unsaved changes, first the question whether to save them (Cancel ends it here); then
// asks for a file name and opens that project. The file is read and checked whole first: a
// file that cannot be opened or read changes nothing in the window.
void Menu_Otworz(App& app, std::string_view programDir = {});

// Opens the project at path as "Otwórz projekt" does once its dialog has named the file (also
// for a file given on the program's command line). A file that cannot be opened or read is
// told with "Błąd otwarcia pliku!" and, on the next line, the file and why (cannotOpenProject).
void openProjectFile(App& app, const std::string& path, std::string_view programDir = {});

// What opening does with a file read without fault: every record into its control, then the
// allowable-bending and stress results emptied, the stress status line set and the first page
// shown. A project that stores a cover keeps it: the stress page no longer proposes one.
void openProject(App& app, const ProjectData& data);

} // namespace kretos
