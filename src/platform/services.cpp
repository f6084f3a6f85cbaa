#include "platform/services.h"

namespace platform {

namespace {

SServices& DefaultServices()
{
    static CSystemClock clock;
    static CRandom random;
    static CCounterCursor cursor;
    static CDefaultMessageBox messageBox;
    static SServices services{&clock, &random, &cursor, &messageBox};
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
}

CScopedServices::~CScopedServices()
{
    Services() = previous;
}

}  // namespace platform
