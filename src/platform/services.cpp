#include "platform/services.h"

namespace platform {

namespace {

SServices& DefaultServices()
{
    static CSystemClock clock;
    static CRandom random;
    static CCounterCursor cursor;
    static CConsoleMessageBox messageBox;
    static CPosixFileOps files;
    // Silent: sounds are heard only once the shell installs the interpreter over the device.
    static CMixerMediaCommands media(CMixerMediaCommands::Output::Silent);
    // GTK is started only when a dialog is first shown, so this costs nothing until then.
    static CGtkFileDialog fileDialog;
    // CUPS is asked only when something is printed.
    static CCupsPrinter printer;
    static SServices services{&clock, &random, &cursor,     &messageBox,
                              &files, &media,  &fileDialog, &printer};
    return services;
}

}  // namespace

SServices& Services()
{
    static SServices& current = DefaultServices();
    return current;
}

CScopedServices::CScopedServices(const SServices& replacement) : previous(Services())
{
    SServices& current = Services();
    if (replacement.clock) current.clock = replacement.clock;
    if (replacement.random) current.random = replacement.random;
    if (replacement.cursor) current.cursor = replacement.cursor;
    if (replacement.messageBox) current.messageBox = replacement.messageBox;
    if (replacement.media) current.media = replacement.media;
    if (replacement.files) current.files = replacement.files;
    if (replacement.fileDialog) current.fileDialog = replacement.fileDialog;
    if (replacement.printer) current.printer = replacement.printer;
}

CScopedServices::~CScopedServices()
{
    Services() = previous;
}

}  // namespace platform
