// What every system shares: a failure in words, and the steps of FileReplacement built on
// the system's own.
#include "platform/platform.h"

namespace kretos::platform {

// An empty result means no reason is known, and the messages then leave out the colon.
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
    // Works from the end, so "Odmowa.\r\n" becomes "Odmowa". Only ASCII bytes are cut, which never
    // occur inside a longer UTF-8 character.
    while (!words.empty() && (words.back() == '.' || words.back() == '\n' || words.back() == '\r' ||
                              words.back() == ' '))
        words.pop_back();
    // Without words the number is all there is to show: code 5 gives "błąd systemu 5".
    if (words.empty() && cause == Cause::System) return "błąd systemu " + std::to_string(code);
    return words;
}

// The words win over the number in reason(), so `systemCode` is kept in the error but not shown to
// the user.
FileError commonFailure(CommonFailure failure, long systemCode) {
    const char* words = "";
    switch (failure) {
    case CommonFailure::NotFound:
        words = "nie ma takiego pliku ani folderu";
        break;
    case CommonFailure::AccessDenied:
        words = "brak uprawnień dostępu";
        break;
    case CommonFailure::DiskFull:
        words = "brak miejsca na dysku";
        break;
    case CommonFailure::ReadOnlyDisk:
        words = "dysk jest tylko do odczytu";
        break;
    case CommonFailure::NameTooLong:
        words = "za długa nazwa pliku";
        break;
    case CommonFailure::TooLarge:
        words = "plik przekracza dopuszczalny rozmiar";
        break;
    case CommonFailure::IsFolder:
        words = "to jest folder";
        break;
    }
    return {FileError::Cause::System, systemCode, words};
}

namespace {

// Adds the closing full stop itself, which is why reason() strips the system's own.
std::string fileMessage(std::string_view what, const std::string& path, std::string_view reason) {
    std::string message = "Nie można ";
    message += what;
    message += " pliku \"" + nativePath(path) + "\"";
    if (!reason.empty()) {
        message += ": ";
        message += reason;
    }
    return message + '.';
}

} // namespace

std::string cannotSave(const std::string& path, const FileError& error) {
    return fileMessage("zapisać", path, error.reason());
}

std::string cannotOpen(const std::string& path, std::string_view reason) {
    return fileMessage("otworzyć", path, reason);
}

FileReplacement::~FileReplacement() {
    discard();
}

// Keeps the first failure, since later ones tend to be its consequences. Always returns false, so
// a step can report and leave in one statement.
bool FileReplacement::fail(FileError error) {
    if (!error_) error_ = std::move(error);
    return false;
}

// An earlier failure is tested first, so a file with a failed write is neither finished nor put in
// place.
bool FileReplacement::commit() {
    if (error_ || !finish()) {
        discard();
        return false;
    }
    // A FileError counts as true when something failed, so this branch is the failure.
    if (FileError failed = replaceFile(temporary_, target_)) {
        fail(std::move(failed));
        discard();
        return false;
    }
    // The new file now stands under the target's name. Forgetting the temporary name leaves the
    // destructor's discard nothing to remove.
    temporary_.clear();
    finished_ = false;
    return true;
}

} // namespace kretos::platform
