#pragma once
// The one stand-in for the program's dialogs in every test (core and window): records every
// message, question and file request the core makes, and answers them from a script.
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/dialogs.h"

namespace kretos::testing {

class FakeDialogs : public Dialogs {
public:
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, std::string>> questions; // text, title, of both kinds
    // Answers to the Yes/No questions, front first; when none is left, answerYes.
    std::deque<bool> answers;
    bool answerYes = false;
    // Answers to the Yes/No/Cancel questions, front first; when none is left, choice.
    std::deque<Answer> choices;
    Answer choice = Answer::No;
    // Runs while a question is shown, as a modal box would take the window's activation.
    std::function<void()> whileAsking;

    std::vector<FileDialogRequest> openRequests, saveRequests;
    std::vector<FileDialogRequest> fileRequests; // both kinds, in order
    // What the next file dialog returns, once; after it, openName or saveName, which stay.
    std::optional<std::string> nextFile;
    std::optional<std::string> openName, saveName;
    std::vector<std::string> documents; // opened with the desktop
    bool documentOpens = true;          // what the desktop reports for each of them

    void message(const std::string& text) override { messages.push_back(text); }
    bool askYesNo(const std::string& text, const std::string& title) override {
        questions.emplace_back(text, title);
        if (whileAsking) whileAsking();
        if (answers.empty()) return answerYes;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    Answer askYesNoCancel(const std::string& text, const std::string& title) override {
        questions.emplace_back(text, title);
        if (whileAsking) whileAsking();
        if (choices.empty()) return choice;
        const Answer a = choices.front();
        choices.pop_front();
        return a;
    }
    std::optional<std::string> openFileName(const FileDialogRequest& r) override {
        openRequests.push_back(r);
        fileRequests.push_back(r);
        return nextFile ? std::exchange(nextFile, std::nullopt) : openName;
    }
    std::optional<std::string> saveFileName(const FileDialogRequest& r) override {
        saveRequests.push_back(r);
        fileRequests.push_back(r);
        return nextFile ? std::exchange(nextFile, std::nullopt) : saveName;
    }
    bool openDocument(const std::string& path) override {
        documents.push_back(path);
        return documentOpens;
    }
};

} // namespace kretos::testing
