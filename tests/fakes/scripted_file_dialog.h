#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_dialog.h"

// Scripted file dialogs: each dialog takes the next scripted answer (cancelled when the script
// is empty) and records what was asked. A dialog may also move the working folder while it is
// open, as real choosers do, so that callers can be checked for putting it back.
class CScriptedFileDialog : public platform::IFileDialog {
public:
    enum class Kind { Save, Open };
    struct SAsked {
        Kind kind;
        platform::SFileDialogRequest request;
    };

    std::wstring ChooseSave(const platform::SFileDialogRequest& request) override
    {
        return Answer(Kind::Save, request);
    }
    std::wstring ChooseOpen(const platform::SFileDialogRequest& request) override
    {
        return Answer(Kind::Open, request);
    }

    std::deque<std::wstring> answers;
    std::vector<SAsked> asked;
    std::filesystem::path wanderTo;  // the working folder the dialog leaves behind, if any

private:
    std::wstring Answer(Kind kind, const platform::SFileDialogRequest& request)
    {
        asked.push_back({kind, request});
        if (!wanderTo.empty()) std::filesystem::current_path(wanderTo);
        if (answers.empty()) return L"";
        std::wstring answer = answers.front();
        answers.pop_front();
        return answer;
    }
};
