#include "platform/file_dialog.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/text_encoding.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// GTK matches filter patterns with letter case, while the program's own listings ignore it, so
// each ASCII letter becomes a class of both cases: "*.pro" shows "Anna.PRO" too.
std::string CaseInsensitiveGlob(std::string_view pattern)
{
    std::string glob;
    for (const char unit : pattern) {
        const bool lower = unit >= 'a' && unit <= 'z';
        const bool upper = unit >= 'A' && unit <= 'Z';
        if (lower || upper) {
            glob += '[';
            glob += lower ? unit : static_cast<char>(unit + 32);
            glob += lower ? static_cast<char>(unit - 32) : unit;
            glob += ']';
        } else {
            glob += unit;
        }
    }
    return glob;
}

GtkFileFilter* NewFilter(const SFileFilter& entry)
{
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, ToUtf8(entry.name).c_str());
    const std::string patterns = ToUtf8(entry.pattern);
    size_t start = 0;
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string::npos) end = patterns.size();
        std::string pattern = patterns.substr(start, end - start);
        pattern.erase(0, pattern.find_first_not_of(' '));
        pattern.erase(pattern.find_last_not_of(' ') + 1);
        if (!pattern.empty()) {
            gtk_file_filter_add_pattern(filter, CaseInsensitiveGlob(pattern).c_str());
        }
        start = end + 1;
    }
    return filter;
}

// Lets GTK finish what the closed dialog left behind (unmapping, portal replies) before the
// program's own event loop runs again.
void DrainEvents()
{
    while (gtk_events_pending()) gtk_main_iteration();
}

// The chooser confirmed the name as the user typed it; once the default extension is added
// the name may be that of another, existing file, which is confirmed here with GTK's own
// (translated) wording. Cancel is the default: nothing is replaced by pressing Enter.
bool ConfirmReplace(const fs::path& file)
{
    const std::string name = file.filename().string();
    const std::string folder = file.parent_path().filename().string();
    GtkWidget* dialog = gtk_message_dialog_new(
        nullptr, GTK_DIALOG_MODAL, GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
        g_dgettext("gtk30", "A file named “%s” already exists.  Do you want to replace it?"),
        name.c_str());
    gtk_message_dialog_format_secondary_text(
        GTK_MESSAGE_DIALOG(dialog),
        g_dgettext("gtk30",
                   "The file already exists in “%s”.  Replacing it will overwrite its contents."),
        folder.c_str());
    gtk_dialog_add_button(GTK_DIALOG(dialog), g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL);
    gtk_dialog_add_button(GTK_DIALOG(dialog), g_dgettext("gtk30", "_Replace"), GTK_RESPONSE_ACCEPT);
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
    const gint response = gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    DrainEvents();
    return response == GTK_RESPONSE_ACCEPT;
}

// Runs one chooser; the chosen file in the file system's form, or empty.
std::string RunChooser(GtkFileChooserAction action, const SFileDialogRequest& request,
                       const std::string& folder, const std::string& name)
{
    const std::string title = ToUtf8(request.title);
    GtkFileChooserNative* native = gtk_file_chooser_native_new(
        title.empty() ? nullptr : title.c_str(), nullptr, action, nullptr, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(native);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(native), TRUE);
    for (const SFileFilter& entry : request.filters) {
        gtk_file_chooser_add_filter(chooser, NewFilter(entry));
    }
    if (!folder.empty()) gtk_file_chooser_set_current_folder(chooser, folder.c_str());
    if (action == GTK_FILE_CHOOSER_ACTION_SAVE) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        if (!name.empty()) gtk_file_chooser_set_current_name(chooser, name.c_str());
    }
    std::string chosen;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(native)) == GTK_RESPONSE_ACCEPT) {
        // Null for a file that is not on a local file system; such a choice reads as cancelled.
        if (gchar* file = gtk_file_chooser_get_filename(chooser)) {
            chosen = file;
            g_free(file);
        }
    }
    g_object_unref(native);
    DrainEvents();
    return chosen;
}

std::wstring ProgramPath(const std::string& file)
{
    std::wstring path = FromUtf8(file);
    std::replace(path.begin(), path.end(), L'/', L'\\');
    return path;
}

}  // namespace

std::wstring CGtkFileDialog::ChooseSave(const SFileDialogRequest& request)
{
    return Choose(Kind::Save, request);
}

std::wstring CGtkFileDialog::ChooseOpen(const SFileDialogRequest& request)
{
    return Choose(Kind::Open, request);
}

bool CGtkFileDialog::Started()
{
    if (state == State::NotStarted) {
        // The program sets its locale from its own language setting; GTK must not replace it
        // with the environment's.
        gtk_disable_setlocale();
        state = gtk_init_check(nullptr, nullptr) ? State::Started : State::Failed;
    }
    return state == State::Started;
}

std::wstring CGtkFileDialog::Choose(Kind kind, const SFileDialogRequest& request)
{
    // Choosers may change the working folder, which is the program's data folder.
    std::error_code noFolder;
    const fs::path workingFolder = fs::current_path(noFolder);
    std::string chosen;
    if (Started()) {
        const GtkFileChooserAction action =
            kind == Kind::Save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
        std::string extension = ToUtf8(request.defaultExtension);
        if (!extension.empty() && extension.front() == '.') extension.erase(0, 1);
        std::string folder = ToUtf8(request.startFolder), name = ToUtf8(request.proposedName);
        for (;;) {
            chosen = RunChooser(action, request, folder, name);
            if (chosen.empty()) break;
            if (kind == Kind::Open) {
                std::error_code error;
                if (request.mustExist && !fs::exists(chosen, error)) chosen.clear();
                break;
            }
            const fs::path file(chosen);
            if (extension.empty() || file.filename().string().find('.') != std::string::npos) {
                break;
            }
            chosen += '.' + extension;
            std::error_code error;
            if (!fs::exists(chosen, error) || ConfirmReplace(chosen)) break;
            // Not replaced: the chooser comes back with the name, as it does when its own
            // confirmation is declined.
            folder = file.parent_path().string();
            name = fs::path(chosen).filename().string();
            chosen.clear();
        }
    }
    if (!noFolder) {
        std::error_code error;
        fs::current_path(workingFolder, error);
    }
    return ProgramPath(chosen);
}

}  // namespace platform
