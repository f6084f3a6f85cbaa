#include <unistd.h>

#include <optional>
#include <string>

#include "platform/text_encoding.h"
#include "shell/application.h"
#include "shell/export_command.h"

int main(int argc, char** argv)
{
    // The command-line exports run alone, without a window or any of the options below.
    if (const std::optional<int> exported = RunExportCommand(argc, argv)) {
        return *exported;
    }
    // The whole command line, program path included, is what the options are searched in.
    std::string commandLine;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) commandLine += ' ';
        commandLine += argv[i];
    }
    // Every path of the program is relative to its data folder.
    const std::string dataFolder = FindDataFolder(argc > 0 ? argv[0] : "");
    if (!dataFolder.empty() && chdir(dataFolder.c_str()) != 0) {
        return 0;
    }
    return RunTavlora(platform::FromUtf8(commandLine));
}
