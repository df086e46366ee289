/*
 * Writes each analytics event to the trace as one line and hands links to SDL, tracing those that
 * cannot be opened.
 */
#include "runtime/sdl/local_services.h"

#include <SDL.h>

namespace runtime::sdl {

void LocalServices::log_analytics_event(std::string_view name, const EventParameters& parameters) {
    std::string line = "analytics: " + std::string(name);
    // An event "win" with a level of 3 gives "analytics: win level=3".
    for (const auto& [key, value] : parameters) line.append(" ").append(key).append("=").append(value);
    device().trace(line);
}

void LocalServices::open_url(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) device().trace("cannot open " + url + ": " + SDL_GetError());
}

}  // namespace runtime::sdl
