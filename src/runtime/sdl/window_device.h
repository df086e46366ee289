#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/device.h"

namespace runtime {
class Stage;
}

namespace runtime::sdl {

struct WindowSettings {
    std::string title;
    /// Names the private folder.
    std::string app_name;
    /// A window of this size stands in for the device's screen. Without one the game fills the display.
    std::optional<Size> screen;
    bool trace = false;
    std::function<bool(Orientation)> allows_orientation;
    /// The path of an embedded PNG.
    std::string icon;
};

/// The real device: a window, the speakers, the system's clocks and folders.
class WindowDevice : public Device {
public:
    /// Throws std::runtime_error, with a reason of one line, where there is no display.
    static std::unique_ptr<WindowDevice> open(const WindowSettings& settings);

    /// Feeds the stage its input and sixty frames a second, and shows it, until the player or the system ends the game.
    virtual void run(Stage& stage) = 0;
};

}  // namespace runtime::sdl
