#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The fuzzers hand their input to the program's readers as files in a folder of their own.
// libFuzzer stays in the folder it was started from, so that relative corpus and artifact paths
// on its command line keep their meaning; only a reader of the program's fixed relative paths
// ("data\paths.txt") runs inside the fuzz folder, through a CInFuzzFolder.
inline const std::string& FuzzFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tavlora-fuzz-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::abort();
        }
        const std::string path = pattern;
        std::error_code error;
        std::filesystem::create_directories(path + "/data/profiles", error);
        // The user's documents folder ("USER" in data\paths.txt) lies in the fuzz folder too.
        setenv("HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path + "/.config").c_str(), 1);
        return path;
    }();
    return folder;
}

// The absolute program path of name inside the fuzz folder.
inline std::wstring FuzzPath(const std::string& name)
{
    const std::string path = FuzzFolder() + "/" + name;
    return std::wstring(path.begin(), path.end());  // mkdtemp's names are ASCII
}

// Writes the input to name inside the fuzz folder.
inline void WriteFuzzInput(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = FuzzFolder() + "/" + name;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
}

// Empties the fuzz folder but for data/profiles/, after a reader that makes folders.
inline void ClearFuzzFolder()
{
    std::error_code error;
    std::filesystem::remove_all(FuzzFolder(), error);
    std::filesystem::create_directories(FuzzFolder() + "/data/profiles", error);
}

// The fuzz folder is the working folder while this lives, as the data folder is the program's.
class CInFuzzFolder {
public:
    CInFuzzFolder()
    {
        if (StartFolder() < 0 || chdir(FuzzFolder().c_str()) != 0) std::abort();
    }
    ~CInFuzzFolder()
    {
        if (fchdir(StartFolder()) != 0) std::abort();
    }
    CInFuzzFolder(const CInFuzzFolder&) = delete;
    CInFuzzFolder& operator=(const CInFuzzFolder&) = delete;

private:
    static int StartFolder()
    {
        static const int handle = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return handle;
    }
};

// A crash inside a CInFuzzFolder is written where libFuzzer was started: the artifact paths
// become absolute, with that folder as the default prefix. The fuzz folder is made here, before
// any input, and removed at the end of the run. (Every target is one source file that includes
// this header once.)
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static std::vector<std::string> owned;
    static std::vector<char*> args;
    const std::string here = std::filesystem::current_path().string() + "/";
    owned.push_back("-artifact_prefix=" + here);
    for (int i = 1; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        for (const std::string flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
            if (arg.starts_with(flag) && arg.size() > flag.size() && arg[flag.size()] != '/') {
                arg.insert(flag.size(), here);
            }
        }
        owned.push_back(arg);
    }
    args.push_back((*argv)[0]);
    for (std::string& arg : owned) args.push_back(arg.data());
    args.push_back(nullptr);
    *argc = static_cast<int>(args.size()) - 1;
    *argv = args.data();
    FuzzFolder();
    std::atexit([] {
        std::error_code error;
        std::filesystem::remove_all(FuzzFolder(), error);
    });
    return 0;
}
