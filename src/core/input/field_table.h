#pragma once
// The numeric input fields of every page, as data: caption, initial text, default, pattern,
// tool tip, minus key and the next field of the Enter focus chain. Everything else reads them.
#include <span>
#include <string_view>

namespace kretos {

enum class ExitKind {
    ExitStep,  // default for an empty text, then the pattern
    Recompute, // a trajectory geometry field: leaving it runs the trajectory recomputation
};

struct FieldRule {
    const char* name;
    const char* caption;
    const char* variable; // report variable and the name other handlers use
    const char* initialText;
    const char* defaultText; // put into an empty field by the exit step; nullptr for none
    int pattern;             // decimals of the pattern; -1 for none
    const char* hint;        // nullptr for no tool tip
    bool minusAllowed;
    ExitKind exit;
    const char* next; // the field Enter moves the focus to
};

std::span<const FieldRule> inputFields();
// The entry of a numeric input field, or nullptr.
const FieldRule* findField(std::string_view name);

} // namespace kretos
