#pragma once
// The one table that binds the window's controls to their handlers. The core's dispatch and
// the gui's connections are both driven by it: a new control needs one row here and its
// handler. Rows name controls by member pointers into WindowState, so a misspelt control
// fails the build.
#include <span>

namespace kretos {
struct App;
struct Control;
struct WindowState;

enum class ControlEvent {
    Exit,     // the focus leaves the control; for a page, leaves the page
    Enter,    // the focus enters the control; for a page, comes into it from outside
    Click,    // a button, check box or label is clicked
    Change,   // the user changes a list's selection, a slider's position or the page shown
    Step,     // an arrow of an up-down: the argument is +1 up, -1 down
    Resize,   // the window's client area changed its size (Form1.clientWidth/Height set)
    Activate, // the window becomes the active window
};

// A handler of the table; `argument` is the up-down's step for ControlEvent::Step, else 0.
using ControlHandler = void (*)(App& app, int argument);

struct ControlBinding {
    Control WindowState::*control;
    ControlEvent event;
    ControlHandler handler;
};

// Every binding, in the order the handlers of one control and event run.
std::span<const ControlBinding> controlBindings();

// Runs what the event of that control is bound to: for a numeric input field leaving it runs
// its exit from the field table, then every row of the table for (control, event), in order.
// False when nothing is bound.
bool dispatch(App& app, const Control& control, ControlEvent event, int argument = 0);

// True when the table has a row for (control, event) (the field table's exits not included).
bool isBound(const WindowState& w, const Control& control, ControlEvent event);

} // namespace kretos
