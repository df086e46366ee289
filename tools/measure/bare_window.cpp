// The yardstick for the game's costs: an SDL program that shows one full-screen texture.
// With a number it draws so many frames and prints the milliseconds of one; without, it waits to be ended.

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "frame_timer.h"

int main(int argc, char** argv) {
    SDL_Rect display{};
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_GetDisplayBounds(0, &display) != 0) return EXIT_FAILURE;
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, display.w, display.h, SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_ShowWindow(window);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, display.w, display.h);
    const std::vector<Uint32> pixels(static_cast<std::size_t>(display.w) * display.h, 0xFF8A5A2B);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), display.w * 4);

    const auto show = [&] {
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
    };
    if (argc > 1) {
        SDL_RendererInfo info;
        SDL_GetRendererInfo(renderer, &info);
        std::printf("%.2f %s\n", median_frame_ms(std::atoi(argv[1]), show), info.name);
    } else {
        show();
        for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
        }
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
