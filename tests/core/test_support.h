#pragma once
// Shared helpers of the core tests.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/dialogs.h"

namespace kretos::test {

// Records every question the core asks and answers from a script.
class FakeDialogs : public Dialogs {
public:
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answerYes = false;
    std::optional<std::string> openName, saveName;
    std::vector<std::string> openedDocuments;

    void message(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& text, const std::string& title) override {
        questions.push_back(title + ": " + text);
        return answerYes;
    }
    std::optional<std::string> openFileName(const FileDialogRequest&) override { return openName; }
    std::optional<std::string> saveFileName(const FileDialogRequest&) override { return saveName; }
    void openDocument(const std::string& path) override { openedDocuments.push_back(path); }
};

inline FormatSettings pointSettings() {
    return FormatSettings{".", ","};
}

} // namespace kretos::test

// A figure shown with `decimals` decimals: the value rounds to it.
#define EXPECT_SHOWN(value, expected, decimals)                                                    \
    EXPECT_NEAR((value), (expected), 0.5000001 * std::pow(10.0, -(decimals)))
