#include "profiles/profile_export.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "media/file_list.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/user_folders.h"

namespace {

// The number tests (".span") go with the profile too.
constexpr const wchar_t* kParts[] = {L".pro", L".opt", L".sta", L".png", L".0dp",
                                     L".1dp", L".2dp", L".3dp", L".4dp", L".span"};
constexpr size_t kExtensionLength = 4;

// Copies one file over any file of that name. Copying a file onto itself (an export into the
// profile folder) is skipped, so that it can never cost the profile its data.
bool CopyPart(const std::wstring& from, const std::wstring& to)
{
    std::error_code error;
    if (std::filesystem::equivalent(platform::NativePath(from), platform::NativePath(to), error)) {
        return true;
    }
    return platform::CopyFileTo(from, to, false);
}

}  // namespace

SExportResult ExportProfiles(const CProfile& profile, std::wstring_view dialogTitle)
{
    SExportResult result;
    // The working folder is the data folder, which the dialog must not move.
    std::error_code noFolder;
    const std::filesystem::path workingFolder = std::filesystem::current_path(noFolder);
    platform::SFileDialogRequest request;
    request.title = dialogTitle;
    request.startFolder = platform::DocumentsFolder();
    request.filters = {{L"Profiles (*.pro)", L"*.pro"}};
    request.proposedName = L"export";
    request.defaultExtension = L"pro";
    const std::wstring chosen = platform::FileDialog().ChooseSave(request);
    if (!noFolder) {
        std::error_code error;
        std::filesystem::current_path(workingFolder, error);
    }
    if (chosen.empty()) {
        return result;
    }

    // Only the folder of the chosen file is used: every profile keeps its own name there.
    const size_t slash = chosen.find_last_of(L'\\');
    const std::wstring destination =
        slash == std::wstring::npos ? std::wstring() : chosen.substr(0, slash + 1);
    result.chosen = true;
    result.folder = destination;

    CFileList profiles;
    profiles.List(profile.folder + L"*.pro");
    for (int i = 0; i < profiles.Count(); ++i) {
        const std::wstring path = profiles.Get(i);
        const std::wstring name = profiles.GetName(i);
        if (name.size() < kExtensionLength) {
            continue;
        }
        const std::wstring from = path.substr(0, path.size() - kExtensionLength);
        const std::wstring to = destination + name.substr(0, name.size() - kExtensionLength);
        bool recordCopied = false;
        for (const wchar_t* part : kParts) {
            const bool copied = CopyPart(from + part, to + part);
            if (part == kParts[0]) recordCopied = copied;
        }
        result.profiles += recordCopied ? 1 : 0;
    }
    return result;
}
