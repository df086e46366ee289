/*
 * Runs the main loop: it handles the waiting events, delivers the last pointer move and, while
 * active, gives the stage a frame and draws it if need be. While inactive it blocks until an event
 * comes. The event handlers steer the loop through running_, active_, must_redraw_ and
 * pending_move_, and set_active() alone changes active_, so that the stage's signals and the mixer
 * keep in step with it.
 */
#include "runtime/sdl/frame_loop.h"

#include <thread>

namespace runtime::sdl {
namespace {

constexpr std::chrono::nanoseconds kFramePeriod{1'000'000'000 / 60};

}  // namespace

void FrameLoop::run() {
    while (running_) {
        SDL_Event event;
        if (!active_ && SDL_WaitEvent(&event) != 0) handle(event);
        while (SDL_PollEvent(&event) != 0) handle(event);
        deliver_move();
        // The events just handled may have ended the loop or made it inactive, and then no further
        // frame is due.
        if (!active_ || !running_) continue;
        show_frame();
        sleep_until_next_frame();
    }
}

void FrameLoop::show_frame() {
    stage_.frame();
    // update_drawing() has to stand first: behind a true must_redraw_ it would be skipped, and
    // redraw() would paint an outdated drawing.
    if (stage_.update_drawing() || must_redraw_) redraw();
}

void FrameLoop::redraw() {
    must_redraw_ = false;
    window_.painter().paint(stage_.drawing(), stage_.background);
    SDL_RenderPresent(window_.painter().renderer());
}

void FrameLoop::sleep_until_next_frame() {
    // Frames that were missed are not made up for in a burst.
    next_frame_ = std::max(next_frame_ + kFramePeriod, Clock::now());
    std::this_thread::sleep_until(next_frame_);
}

void FrameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING: running_ = false; break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) running_ = false;
            break;
        case SDL_MOUSEMOTION: pending_move_ = window_.to_pixels(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: handle_pointer(event); break;
        case SDL_WINDOWEVENT: handle_window(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: set_active(false); break;
        case SDL_APP_DIDENTERFOREGROUND: set_active(true); break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            window_.painter().forget_textures();
            // The picture has to be painted again even though the stage itself has not changed.
            must_redraw_ = true;
            break;
        default: break;
    }
}

void FrameLoop::handle_pointer(const SDL_Event& event) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    // A press on a window that never regained the focus still shows that the player is back.
    if (event.type == SDL_MOUSEBUTTONDOWN) set_active(true);
    if (!active_) return;
    // The stage hears of the move before the button, in the order in which they happened.
    deliver_move();
    const Point at = window_.to_pixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        stage_.pointer_down(at);
    } else {
        stage_.pointer_up(at);
    }
}

void FrameLoop::handle_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
            must_redraw_ = true;
            // A window in the background can still be uncovered, and gets its last picture again.
            if (!active_) redraw();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            must_redraw_ = true;
            stage_.on_resize.emit();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // Left pending, the move would reach the stage after the leave and bring the pointer
            // back.
            deliver_move();
            if (active_) stage_.pointer_leave();
            break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: set_active(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // In a window the game runs on without the focus.
            if (window_.full_screen()) set_active(false);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED: set_active(true); break;
        default: break;
    }
}

void FrameLoop::deliver_move() {
    // A move that came while inactive is dropped, not saved for later.
    if (pending_move_ && active_) stage_.pointer_move(*pending_move_);
    pending_move_.reset();
}

void FrameLoop::set_active(bool active) {
    // Several events can report one change, such as minimised and then hidden; only the first has
    // an effect.
    if (std::exchange(active_, active) == active) return;
    if (active) {
        must_redraw_ = true;
        mixer_.resume();
        stage_.on_activate.emit();
    } else {
        stage_.pointer_leave();
        stage_.on_deactivate.emit();
        // The mixer is suspended after on_deactivate and resumed before on_activate, so that the
        // listeners of both can still call on it.
        mixer_.suspend();
    }
}

}  // namespace runtime::sdl
