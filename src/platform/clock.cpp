/*
 * Implements the program's clock with SDL's millisecond ticks, performance counter and delay, and
 * takes calendar time in whole seconds from the C library.
 */
#include "platform/clock.h"

#include <SDL.h>

#include <ctime>

namespace platform {

uint32_t CSystemClock::Milliseconds()
{
    return SDL_GetTicks();
}
uint64_t CSystemClock::Counter()
{
    return SDL_GetPerformanceCounter();
}
uint64_t CSystemClock::CounterFrequency()
{
    return SDL_GetPerformanceFrequency();
}
void CSystemClock::Sleep(uint32_t milliseconds)
{
    SDL_Delay(milliseconds);
}
int64_t CSystemClock::UnixSeconds()
{
    return static_cast<int64_t>(std::time(nullptr));
}

}  // namespace platform
