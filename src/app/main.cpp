/*
 * Runs the game in a window, from opening it to the last save. Settings come from environment
 * variables, and play() holds the window, the stage and the game as locals until the run is over.
 * A standard exception that reaches main() becomes one line on stderr and a failing exit code.
 */
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/application.h"
#include "app/screen_size.h"
#include "runtime/sdl/window_device.h"

namespace {

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads the same as an empty one.
    return value != nullptr ? value : "";
}

std::optional<runtime::Size> screen_from_environment() {
    const std::string_view wanted = variable("OREHOLM_SCREEN");
    if (wanted.empty()) return std::nullopt;
    if (const auto size = parse_screen_size(wanted)) return size;
    throw std::runtime_error("OREHOLM_SCREEN must look like 1280x720, with sides from " +
                             std::to_string(kSmallestScreenSide) + " to " + std::to_string(kLargestScreenSide));
}

void play() {
    const auto device = runtime::sdl::WindowDevice::open({
        .title = "Oreholm",
        .app_name = "oreholm",
        .screen = screen_from_environment(),
        .trace = variable("OREHOLM_TRACE") == "1",
        .allows_orientation = Main::onStageOrientationChange,
        .icon = "pictures/kirka_70x20.png",
    });
    runtime::Stage stage(device->screen_size());
    // Locals go in reverse order: the game before its stage, the stage before the device. An
    // exception from run() skips the save in onExit().
    const auto game = Main::init(stage);
    device->run(stage);
    Main::onExit();
}

}  // namespace

int main(int /*argc*/, char** /*argv*/) {
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "oreholm: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
