/*
 * Passes a picture on to the platform's printer or, by way of a save dialog and the bitmap
 * encoder, to a file.
 */
#include "screens/image_export.h"

#include <filesystem>
#include <system_error>

#include "platform/services.h"

bool GetDefaultPrinterName(std::wstring& name)
{
    return platform::Printer().DefaultPrinterName(name);
}

bool PrintImage(const platform::CPicture& image, std::wstring_view documentName)
{
    std::wstring printer;
    // The name is not used further; the lookup just ends the print early when there is no default
    // printer.
    if (!GetDefaultPrinterName(printer)) {
        return false;
    }
    return platform::Printer().PrintPicture(image, documentName);
}

void SaveImageAs(const platform::CPicture& image)
{
    // Every relative path of the program depends on the working folder.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    platform::SFileDialogRequest request;
    request.filters = {{L"Bitmap (*.bmp)", L"*.bmp"}};
    request.defaultExtension = L"bmp";
    const std::wstring chosen = platform::FileDialog().ChooseSave(request);
    platform::SEncoder bmp;
    if (!chosen.empty() && platform::FindEncoder(L"image/bmp", &bmp) >= 0) {
        platform::SavePicture(image, chosen, bmp);
    }
    // When the folder could not be read, folder is empty and there is nothing to go back to.
    if (!error) {
        std::filesystem::current_path(folder, error);
    }
}
