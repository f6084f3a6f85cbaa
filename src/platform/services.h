#pragma once

#include "platform/clock.h"
#include "platform/cursor.h"
#include "platform/file_dialog.h"
#include "platform/file_ops.h"
#include "platform/media_commands.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/random.h"

namespace platform {

// The one context through which the program reaches time, chance and the few user-interface
// services that are not tied to a window. The shell installs the real ones; tests install fakes
// with CScopedServices, so a whole trial can run on a clock the test advances by hand.
struct SServices {
    IClock* clock = nullptr;
    CRandom* random = nullptr;
    ICursor* cursor = nullptr;
    IMessageBox* messageBox = nullptr;
    IFileOps* files = nullptr;
    IMediaCommands* media = nullptr;
    IFileDialog* fileDialog = nullptr;
    IPrinter* printer = nullptr;
};

// The current services. Before anything is installed these are real defaults: the system
// clock, a generator seeded with 1, a cursor that does nothing, a message box that writes to
// standard error and answers the default, the POSIX file calls, the desktop's file chooser and
// the CUPS printer.
SServices& Services();

inline IClock& Clock()
{
    return *Services().clock;
}
inline CRandom& Random()
{
    return *Services().random;
}
inline ICursor& Cursor()
{
    return *Services().cursor;
}
inline IMessageBox& MessageBox()
{
    return *Services().messageBox;
}
// Sound commands; the default plays nothing but answers clip lengths and times clips.
inline IMediaCommands& Media()
{
    return *Services().media;
}
inline IFileOps& FileOps()
{
    return *Services().files;
}
inline IFileDialog& FileDialog()
{
    return *Services().fileDialog;
}
inline IPrinter& Printer()
{
    return *Services().printer;
}

// Installs other services for the lifetime of the object; null members keep the current ones.
class CScopedServices {
public:
    explicit CScopedServices(const SServices& replacement);
    ~CScopedServices();
    CScopedServices(const CScopedServices&) = delete;
    CScopedServices& operator=(const CScopedServices&) = delete;

private:
    SServices previous;
};

}  // namespace platform
