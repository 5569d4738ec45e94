#pragma once
// Lists and up-downs take the mouse wheel only when they have the focus. A wheel turned over
// one the user did not click goes on to its parent, as when scrolling past it, instead of
// changing the choice (soil type, ballast, vehicles).
class QWidget;

namespace kretos::gui {

// Guards every list and up-down under root; the guard lives as long as root.
void takeWheelOnlyWithFocus(QWidget* root);

} // namespace kretos::gui
