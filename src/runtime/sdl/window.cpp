#include "runtime/sdl/window.h"

#include <array>
#include <string_view>

#include <SDL_image.h>

namespace runtime::sdl {
namespace {

constexpr std::array<std::pair<Orientation, const char*>, 4> kOrientationNames{{
    {Orientation::Portrait, "Portrait"},
    {Orientation::PortraitUpsideDown, "PortraitUpsideDown"},
    {Orientation::LandscapeLeft, "LandscapeLeft"},
    {Orientation::LandscapeRight, "LandscapeRight"},
}};

/// Left to itself, SDL would fall back on a driver that shows nothing, and would try Wayland where that can only print
/// a complaint. SDL_VIDEODRIVER in the environment still overrides this list.
std::string drivers_worth_trying() {
    const bool wayland_possible = SDL_getenv("XDG_RUNTIME_DIR") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view driver = SDL_GetVideoDriver(i);
        if (driver == "offscreen" || driver == "dummy" || driver == "evdev") continue;
        if (driver == "wayland" && !wayland_possible) continue;
        drivers.append(drivers.empty() ? "" : ",").append(driver);
    }
    return drivers;
}

void set_hints(const WindowSettings& settings) {
    std::string orientations;
    for (const auto& [orientation, name] : kOrientationNames) {
        if (settings.allows_orientation(orientation)) orientations.append(orientations.empty() ? "" : " ").append(name);
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, orientations.c_str());
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_worth_trying().c_str());
    SDL_SetHint(SDL_HINT_APP_NAME, settings.title.c_str());
    // The first finger acts as the left mouse button, and further fingers are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
}

/// Hidden, because making the renderer may replace the window, and the game would take that for being minimised.
SDL_Window* open_window(const WindowSettings& settings) {
    const char* title = settings.title.c_str();
    if (settings.screen) {
        return SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.screen->width,
                                settings.screen->height, SDL_WINDOW_HIDDEN);
    }
    // The window starts at the display's size, since without a window manager nothing would stretch it.
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    return SDL_CreateWindow(title, display.x, display.y, display.w, display.h,
                            SDL_WINDOW_HIDDEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
}

}  // namespace

Window::Library::Library(const WindowSettings& settings) {
    set_hints(settings);
    if (SDL_Init(SDL_INIT_VIDEO) == 0) return;
    SDL_Quit();
    throw std::runtime_error("there is no display to open a window on");
}

Window::Window(const WindowSettings& settings)
    : library_(settings),
      full_screen_(!settings.screen),
      window_(made(open_window(settings), "open a window")),
      painter_(RendererHandle(made(SDL_CreateRenderer(window_.get(), -1, 0), "make a renderer"))) {
    if (const SurfaceHandle icon{IMG_LoadTyped_RW(stream_of(embedded_file(settings.icon)), 1, "PNG")}) {
        SDL_SetWindowIcon(window_.get(), icon.get());
    }
    SDL_ShowWindow(window_.get());
    SDL_GetRendererOutputSize(painter_.renderer(), &size_.width, &size_.height);
}

Point Window::to_pixels(int x, int y) const {
    Size points;
    Size pixels;
    SDL_GetWindowSize(window_.get(), &points.width, &points.height);
    SDL_GetRendererOutputSize(painter_.renderer(), &pixels.width, &pixels.height);
    const double density = points.empty() ? 1 : static_cast<double>(pixels.width) / points.width;
    return {x * density, y * density};
}

}  // namespace runtime::sdl
