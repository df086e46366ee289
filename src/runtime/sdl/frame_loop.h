#pragma once

#include <chrono>
#include <optional>

#include "runtime/display/stage.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/window.h"

namespace runtime::sdl {

/// Turns SDL's events into the stage's, and gives it sixty frames a second whatever the display's rate.
/// A frame that looks like the last is not drawn, and in the background the process sleeps.
class FrameLoop {
public:
    FrameLoop(Window& window, Mixer& mixer, Stage& stage) : window_(window), mixer_(mixer), stage_(stage) {}

    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void handle_pointer(const SDL_Event& event);
    void handle_window(const SDL_WindowEvent& event);
    void deliver_move();
    void set_active(bool active);
    void show_frame();
    void redraw();
    void sleep_until_next_frame();

    Window& window_;
    Mixer& mixer_;
    Stage& stage_;
    bool running_ = true;
    bool active_ = true;
    bool must_redraw_ = true;
    /// Of many moves in a row only the last is delivered.
    std::optional<Point> pending_move_;
    Clock::time_point next_frame_ = Clock::now();
};

}  // namespace runtime::sdl
