#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/geometry.h"

namespace runtime {

class Graphics;

/// Plays the embedded clips, which it knows by name. Volumes run from 0 to 1.
class Audio {
public:
    virtual ~Audio() = default;

    /// Every call is a playback of its own, so effects overlap.
    virtual void play_effect(std::string_view clip, double volume, int start_ms) = 0;
    virtual void loop_music(std::string_view clip, double volume) = 0;
    virtual void set_music_volume(double volume) = 0;
};

using EventParameters = std::vector<std::pair<std::string, std::string>>;

/// What lies outside the game: analytics, adverts, other apps and the browser.
class Services {
public:
    virtual ~Services() = default;

    virtual void start_analytics_session(std::string_view key) = 0;
    virtual void end_analytics_session() = 0;
    virtual void log_analytics_event(std::string_view name, const EventParameters& parameters) = 0;

    virtual void set_advert_consent(bool given) = 0;
    virtual bool rewarded_advert_ready(std::string_view placement) = 0;
    virtual void log_advert_event(std::string_view name) = 0;

    virtual bool app_installed(std::string_view package) = 0;
    virtual void open_url(const std::string& url) = 0;
};

enum class Orientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The machine the game runs on. The game gets a real one; tests get one whose clock and dice they hold.
/// The newest Device that is alive is the one that device() answers with.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device();

    /// Milliseconds since 1970. The player can set this clock, so it may jump either way.
    virtual double wall_clock_ms() = 0;
    /// Milliseconds since the game started. Never goes back.
    virtual double elapsed_ms() = 0;
    /// One uniform draw in [0, 1).
    virtual double random() = 0;

    /// Tags such as "pt-BR", best first. May be empty.
    virtual std::vector<std::string> preferred_languages() = 0;
    /// The system's own language, such as "pt".
    virtual std::string language_code() = 0;
    virtual Size screen_size() = 0;

    /// The game's private folder and the player's documents. Neither need exist yet.
    virtual std::filesystem::path data_folder() = 0;
    virtual std::filesystem::path documents_folder() = 0;
    /// Asks for access to the documents. The answer, if there is one, is not awaited.
    virtual void request_storage_permission() = 0;

    virtual Graphics& graphics() = 0;
    virtual Audio& audio() = 0;
    virtual Services& services() = 0;
    /// A line for developers, which a player never sees.
    virtual void trace(std::string_view line) = 0;

protected:
    /// A draw in [0, 1) from 64 random bits.
    static double unit_draw(std::uint64_t bits) { return static_cast<double>(bits >> 11) * 0x1p-53; }

private:
    Device* previous_;
};

Device& device();

}  // namespace runtime
