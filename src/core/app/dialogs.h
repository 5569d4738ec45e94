#pragma once
// What the core asks of the user through the gui; tests replace it with a scripted fake.
#include <optional>
#include <string>
#include <vector>

namespace kretos {

struct FileDialogRequest {
    std::string title;
    std::string filter;           // "Description|*.ext"
    std::string defaultExtension; // appended to a name typed without one
    std::string fileName;         // proposed name
    bool overwritePrompt = false;
};

// The answers to a question with Yes, No and Cancel ("Tak", "Nie", "Anuluj").
enum class Answer { Yes, No, Cancel };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box with OK.
    virtual void message(const std::string& text) = 0;
    // A warning question with Yes and No; true for Yes.
    virtual bool askYesNo(const std::string& text, const std::string& title) = 0;
    // A question with Yes, No and Cancel; closing the box without a choice is Cancel.
    virtual Answer askYesNoCancel(const std::string& text, const std::string& title) = 0;
    // nullopt when the user cancels.
    virtual std::optional<std::string> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialogRequest& request) = 0;
    // Opens a document with the desktop's application for its type; false when the system
    // reports that it could not (no application for the type, for one).
    virtual bool openDocument(const std::string& path) = 0;
};

// Answers nothing and records nothing: for headless use where no question can come up.
class NoDialogs : public Dialogs {
public:
    void message(const std::string&) override {}
    bool askYesNo(const std::string&, const std::string&) override { return false; }
    Answer askYesNoCancel(const std::string&, const std::string&) override {
        return Answer::Cancel;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return {}; }
    bool openDocument(const std::string&) override { return false; }
};

// Keeps every message box a handler shows, unanswered: for running the handlers without a
// window, where a message stops what the user was doing.
class RecordingDialogs : public NoDialogs {
public:
    std::vector<std::string> messages;
    void message(const std::string& text) override { messages.push_back(text); }
};

} // namespace kretos
