#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder that becomes the working folder for the lifetime of the object, as the data
// folder is for the program; removed afterwards.
class CTempWorkingFolder {
public:
    CTempWorkingFolder()
    {
        previous = std::filesystem::current_path();
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavlora-test-XXXXXX").string();
        root = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::current_path(root);
    }
    ~CTempWorkingFolder()
    {
        std::error_code error;
        std::filesystem::current_path(previous, error);
        std::filesystem::remove_all(root, error);
    }
    CTempWorkingFolder(const CTempWorkingFolder&) = delete;
    CTempWorkingFolder& operator=(const CTempWorkingFolder&) = delete;

    // Writes bytes to a path relative to the folder (forward slashes), making its folders.
    void Write(const std::string& relative, const std::string& bytes) const
    {
        const std::filesystem::path path = root / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void MakeFolder(const std::string& relative) const
    {
        std::filesystem::create_directories(root / relative);
    }
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path previous;
    std::filesystem::path root;
};
