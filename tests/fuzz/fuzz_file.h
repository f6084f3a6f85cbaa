#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

// The fuzzers hand their input to the program's readers as a file in a folder of their own,
// which is the working folder for the whole run.
inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tavlora-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        const std::string path = made ? made : "/tmp";
        std::error_code error;
        std::filesystem::create_directories(path + "/data/profiles", error);
        if (chdir(path.c_str()) != 0) return std::string("/tmp");
        return path;
    }();
    return folder;
}

// Writes the input to name inside the fuzz folder.
inline void WriteFuzzInput(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}
