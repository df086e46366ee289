#pragma once

#include <deque>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "runtime/device.h"
#include "runtime/sdl/decoders.h"

/// A device whose clock and dice are in the test's hands, whose folders are temporary, and which writes down
/// everything that the game asks of the outside world. It is the current device for as long as it lives.
class TestDevice final : public runtime::Device, public runtime::Audio, public runtime::Services {
public:
    struct Effect {
        std::string clip;
        double volume;
        int start_ms;
        bool operator==(const Effect&) const = default;
    };
    struct Event {
        std::string name;
        runtime::EventParameters parameters;
        bool operator==(const Event&) const = default;
    };

    TestDevice();
    ~TestDevice() override;

    /// Moves both the wall clock and the elapsed counter.
    void pass(double ms);
    /// The next draws. When they are used up, the seeded dice take over.
    void roll(std::initializer_list<double> draws) { scripted_draws.insert(scripted_draws.end(), draws); }
    void seed(unsigned value) { dice_.seed(value); }
    /// How often an analytics event of this name was logged.
    int count_events(std::string_view name) const;

    double clock = 1'700'000'000'000;
    double elapsed = 0;
    std::deque<double> scripted_draws;
    long draws_made = 0;
    std::vector<std::string> languages{"en-US"};
    std::string system_language = "en";
    runtime::Size screen{800, 480};
    /// Holds the data and documents folders, and is removed with the device.
    const std::filesystem::path home;
    bool advert_ready = false;
    std::vector<std::string> installed_apps;

    /// Turn this off for a long run or a measurement: nothing below then grows.
    bool recording = true;
    std::vector<Effect> effects;
    int music_starts = 0;
    double music_volume = 0;
    bool session_open = false;
    std::vector<Event> events;
    std::vector<bool> consents;
    std::vector<std::string> advert_events;
    std::vector<std::string> urls;
    std::vector<std::string> traces;
    int permission_requests = 0;

    double wall_clock_ms() override { return clock; }
    double elapsed_ms() override { return elapsed; }
    double random() override;
    std::vector<std::string> preferred_languages() override { return languages; }
    std::string language_code() override { return system_language; }
    runtime::Size screen_size() override { return screen; }
    std::filesystem::path data_folder() override { return home / "data"; }
    std::filesystem::path documents_folder() override { return home / "documents"; }
    void request_storage_permission() override { ++permission_requests; }
    runtime::Graphics& graphics() override { return decoders_; }
    Audio& audio() override { return *this; }
    Services& services() override { return *this; }
    void trace(std::string_view line) override;

private:
    void play_effect(std::string_view clip, double volume, int start_ms) override;
    void loop_music(std::string_view clip, double volume) override;
    void set_music_volume(double volume) override { music_volume = volume; }

    void start_analytics_session(std::string_view /*key*/) override { session_open = true; }
    void end_analytics_session() override { session_open = false; }
    void log_analytics_event(std::string_view name, const runtime::EventParameters& parameters) override;
    void set_advert_consent(bool given) override { consents.push_back(given); }
    bool rewarded_advert_ready(std::string_view /*placement*/) override { return advert_ready; }
    void log_advert_event(std::string_view name) override { advert_events.emplace_back(name); }
    bool app_installed(std::string_view package) override;
    void open_url(const std::string& url) override { urls.push_back(url); }

    std::mt19937_64 dice_{1};
    runtime::sdl::Decoders decoders_;
};
