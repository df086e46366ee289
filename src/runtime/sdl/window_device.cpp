/*
 * Presents the system to the game as one device: it answers for clocks, dice and languages itself
 * and hands out members for graphics, sound and services. A caller gets it from open and then
 * gives run a stage. The frame loop shares the device's window and mixer, and lives only for that
 * call.
 */
#include "runtime/sdl/window_device.h"

#include <chrono>
#include <random>

#include "runtime/sdl/decoders.h"
#include "runtime/sdl/desktop_folders.h"
#include "runtime/sdl/frame_loop.h"
#include "runtime/sdl/local_services.h"
#include "runtime/sdl/mixer.h"
#include "runtime/sdl/window.h"

namespace runtime::sdl {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

std::mt19937_64 fresh_dice() {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
}

class SdlDevice final : public WindowDevice {
public:
    explicit SdlDevice(const WindowSettings& settings) : app_name_(settings.app_name), window_(settings) {
        SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION,
                           settings.trace ? SDL_LOG_PRIORITY_DEBUG : SDL_LOG_PRIORITY_INFO);
    }

    void run(Stage& stage) override { FrameLoop(window_, mixer_, stage).run(); }

    // Whole milliseconds since 1970. This clock jumps when the system time is set; elapsed_ms runs
    // on the steady clock and does not.
    double wall_clock_ms() override {
        return std::floor(Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count());
    }
    double elapsed_ms() override { return Milliseconds(std::chrono::steady_clock::now() - started_).count(); }
    double random() override { return unit_draw(dice_()); }

    std::vector<std::string> preferred_languages() override {
        std::vector<std::string> tags;
        const Handle<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
        // SDL ends the list with an entry whose language is null, and returns a null list on
        // failure; either ends the loop. Language en with country US becomes en-US.
        for (const SDL_Locale* locale = locales.get(); locale != nullptr && locale->language != nullptr; ++locale) {
            tags.emplace_back(locale->language);
            if (locale->country != nullptr) tags.back().append("-").append(locale->country);
        }
        return tags;
    }

    std::string language_code() override {
        const std::vector<std::string> tags = preferred_languages();
        // For pt-BR the hyphen is at 2, which leaves pt. Without a hyphen, find gives npos and
        // substr keeps the whole tag.
        return tags.empty() ? "en" : tags.front().substr(0, tags.front().find('-'));
    }

    Size screen_size() override { return window_.screen_size(); }
    std::filesystem::path data_folder() override { return desktop_folders::data(app_name_); }
    std::filesystem::path documents_folder() override { return desktop_folders::documents(); }
    void request_storage_permission() override { trace("no access to " + documents_folder().string()); }

    Graphics& graphics() override { return decoders_; }
    Audio& audio() override { return mixer_; }
    Services& services() override { return services_; }

    void trace(std::string_view line) override {
        // The length is passed along because a string_view need not end in a zero byte.
        SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(line.size()), line.data());
    }

private:
    std::string app_name_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::mt19937_64 dice_ = fresh_dice();
    // Must stay ahead of the members below: its construction starts SDL and its destruction quits
    // it, so they are built after the one and destroyed before the other.
    Window window_;
    Mixer mixer_;
    Decoders decoders_;
    LocalServices services_;
};

}  // namespace

std::unique_ptr<WindowDevice> WindowDevice::open(const WindowSettings& settings) {
    return std::make_unique<SdlDevice>(settings);
}

}  // namespace runtime::sdl
