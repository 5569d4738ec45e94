// What every system shares of FileError: the reason in words.
#include "platform/platform.h"

namespace kretos::platform {

std::string FileError::reason() const {
    switch (cause) {
    case Cause::None:
    case Cause::Unknown:
        return {};
    case Cause::NotRegularFile:
        return "to nie jest zwykły plik";
    case Cause::ReadOnly:
        return "plik jest tylko do odczytu";
    case Cause::InUse:
        return "plik jest otwarty w innym programie";
    case Cause::Refused:
    case Cause::System:
        break;
    }
    // The system's words end in a full stop, a line end or blanks; the message adds its own.
    std::string words = text;
    while (!words.empty() && (words.back() == '.' || words.back() == '\n' || words.back() == '\r' ||
                              words.back() == ' '))
        words.pop_back();
    if (words.empty() && cause == Cause::System) return "błąd systemu " + std::to_string(code);
    return words;
}

} // namespace kretos::platform
