#pragma once

#include <string>
#include <vector>

namespace platform {

// One entry of a dialog's file type list: the name shown and the wildcard pattern of the files
// it shows, e.g. {L"Profiles (*.pro)", L"*.pro"}. Several patterns are separated by ';'.
struct SFileFilter {
    std::wstring name;
    std::wstring pattern;
    bool operator==(const SFileFilter&) const = default;
};

struct SFileDialogRequest {
    std::wstring title;        // the dialog's title; the desktop's own when empty
    std::wstring startFolder;  // a folder of the file system to open in; the last one when empty
    std::vector<SFileFilter> filters;
    std::wstring proposedName;      // the file name offered when saving
    std::wstring defaultExtension;  // without the dot; added when the chosen name has none
    bool mustExist = false;         // opening: only an existing file may be chosen
};

// Modal open-file and save-file dialogs.
class IFileDialog {
public:
    virtual ~IFileDialog() = default;
    // The chosen file as a program path (backslashes as separators, e.g. L"\\home\\kim\\export.pro"
    // for /home/kim/export.pro), or empty when the user cancelled or the dialog failed.
    virtual std::wstring ChooseSave(const SFileDialogRequest& request) = 0;
    virtual std::wstring ChooseOpen(const SFileDialogRequest& request) = 0;
};

// Answers as if the user always cancelled (headless runs).
class CNoFileDialog final : public IFileDialog {
public:
    std::wstring ChooseSave(const SFileDialogRequest&) override { return L""; }
    std::wstring ChooseOpen(const SFileDialogRequest&) override { return L""; }
};

// The desktop's file chooser through GTK 3 (GtkFileChooserNative, which goes through the
// desktop portal where there is one). GTK is started at the first dialog, not before, so a
// program that never asks for a file never needs a GTK display; when GTK cannot start, every
// dialog answers as cancelled. The working folder is the same after a dialog as before it.
class CGtkFileDialog final : public IFileDialog {
public:
    std::wstring ChooseSave(const SFileDialogRequest& request) override;
    std::wstring ChooseOpen(const SFileDialogRequest& request) override;

private:
    enum class Kind { Save, Open };
    std::wstring Choose(Kind kind, const SFileDialogRequest& request);
    bool Started();

    enum class State { NotStarted, Started, Failed };
    State state = State::NotStarted;
};

}  // namespace platform
