// The reference for the idle figures of scripts/measure-idle.sh: the least a program paced
// like Tavlora can cost. It opens a full-screen window and an audio device, as Tavlora does,
// and then only takes the window's events and sleeps 10 ms a pass, drawing nothing.
#include <SDL.h>

int main(int, char**)
{
    // The same window path and event queue settings as the program's.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_POLL_SENTINEL, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO) != 0) {
        return 1;
    }
    SDL_Rect bounds{0, 0, 800, 600};
    SDL_GetDisplayBounds(0, &bounds);
    SDL_Window* window = SDL_CreateWindow("Tavlora idle floor", bounds.x, bounds.y, bounds.w,
                                          bounds.h, SDL_WINDOW_BORDERLESS);
    if (!window) {
        return 1;
    }
    if (SDL_Surface* surface = SDL_GetWindowSurface(window)) {
        SDL_FillRect(surface, nullptr, 0);
        SDL_UpdateWindowSurface(window);
    }
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    const SDL_AudioDeviceID audio = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio) SDL_PauseAudioDevice(audio, 0);
    for (bool running = true; running;) {
        SDL_Event event;
        if (SDL_PollEvent(&event) && event.type == SDL_QUIT) running = false;
        SDL_Delay(10);
    }
    if (audio) SDL_CloseAudioDevice(audio);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
