#pragma once

#include <optional>

#include "runtime/sdl/painter.h"
#include "runtime/sdl/window_device.h"

namespace runtime::sdl {

/// SDL itself, the game's window and its renderer.
class Window {
public:
    explicit Window(const WindowSettings& settings);

    Size screen_size() const { return size_; }
    bool full_screen() const { return full_screen_; }
    Painter& painter() { return painter_; }
    /// From the window's coordinates, which on a dense display are not pixels.
    Point to_pixels(int x, int y) const;

private:
    struct Library {
        explicit Library(const WindowSettings& settings);
        Library(const Library&) = delete;
        ~Library() { SDL_Quit(); }
    };

    Library library_;
    bool full_screen_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Painter painter_;
    Size size_;
};

}  // namespace runtime::sdl
