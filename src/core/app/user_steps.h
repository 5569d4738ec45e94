#pragma once
// The steps a user takes to get every result of a project, run on the core's state without a
// window: what kretos-batch and the comparison of variants both compute.
#include <optional>
#include <string>

namespace kretos {
struct App;
struct ProjectData;

// The user's steps in the user's order: first activation; the project (when given) put into
// the window as opening it does, and the re-activation after the dialog; "OBLICZ" on the pipe
// page; leaving it for the trajectory page (radius copied, recomputation); the stress page
// (cover proposed, recomputation), entering its button (recomputation) and "OBLICZ" there.
// Stops at the first error and returns its message as the error box shows it; a message box
// shown by a handler counts as a stop too when app.dialogs records them (RecordingDialogs).
std::optional<std::string> computeEverything(App& app, const ProjectData* project);

} // namespace kretos
