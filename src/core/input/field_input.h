#pragma once
// The key filter and the exit step of the numeric input fields.
#include <string>
#include <string_view>

namespace kretos {
struct App;
struct FieldRule;
struct FormatSettings;

struct KeyResult {
    enum Action { Pass, Discard, FocusNext };
    Action action = Discard;
    std::string insert;         // what reaches the field (Pass); empty for backspace
    const char* next = nullptr; // the field to focus (FocusNext)
};

inline constexpr char32_t kBackspace = 8;
inline constexpr char32_t kEnter = 13;

// What a typed character does in a field. keptText is the field's text as it stays beside
// the character: the whole text when nothing is selected, and without the selection when the
// character replaces one, so a separator typed over a selection that holds the field's only
// separator passes.
KeyResult filterKey(const FieldRule& field, std::string_view keptText, char32_t ch,
                    const FormatSettings& fs);

// The exit step of a field that has one: default for an empty text, then its pattern.
void runExitStep(App& app, const FieldRule& field);

} // namespace kretos
