/*
 * Builds a memo's text, ending every line, the last included, with CR LF.
 */
#include "app/control.h"

namespace kretos {

std::string Control::memoText() const {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

} // namespace kretos
