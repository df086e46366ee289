/*
 * Keeps a test's folders, clock, draws and record of the game's requests in one object: folders
 * last from constructor to destructor, time moves when told to, and scripted draws come before
 * seeded ones.
 */
#include "support/test_device.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "runtime/files/background.h"

namespace {

std::filesystem::path make_temporary_folder() {
    std::string name = std::filesystem::temp_directory_path() / "oreholm-XXXXXX";
    // mkdtemp replaces the six X's inside `name` itself, so the string returned is the folder
    // really made.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

}  // namespace

TestDevice::TestDevice() : home(make_temporary_folder()) {
    std::filesystem::create_directory(documents_folder());
}

TestDevice::~TestDevice() {
    // Must come before the removal, or a late write could meet a vanishing folder.
    runtime::files::wait_for_writes();
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the program.
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
}

void TestDevice::pass(double ms) {
    clock += ms;
    elapsed += ms;
}

int TestDevice::count_events(std::string_view name) const {
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const Event& e) { return e.name == name; }));
}

double TestDevice::random() {
    ++draws_made;
    // Scripted draws leave the dice untouched: after roll({0.2, 0.7}) the third call gets the
    // seed's first number.
    if (scripted_draws.empty()) return unit_draw(dice_());
    const double draw = scripted_draws.front();
    scripted_draws.pop_front();
    return draw;
}

void TestDevice::trace(std::string_view line) {
    if (recording) traces.emplace_back(line);
}

void TestDevice::play_effect(std::string_view clip, double volume, int start_ms) {
    if (recording) effects.push_back({std::string(clip), volume, start_ms});
}

void TestDevice::loop_music(std::string_view /*clip*/, double volume) {
    // Counted even with `recording` off, since a counter takes no more memory as it rises.
    ++music_starts;
    music_volume = volume;
}

void TestDevice::log_analytics_event(std::string_view name, const runtime::EventParameters& parameters) {
    if (recording) events.push_back({std::string(name), parameters});
}

bool TestDevice::app_installed(std::string_view package) {
    return std::find(installed_apps.begin(), installed_apps.end(), package) != installed_apps.end();
}
