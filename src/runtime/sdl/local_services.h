#pragma once

#include "runtime/device.h"

namespace runtime::sdl {

/// Stands in for analytics and advert mediation: it writes to the trace output and never touches the network.
/// No advert is ever ready and no other app is installed. Links really open.
class LocalServices final : public Services {
public:
    void start_analytics_session(std::string_view /*key*/) override { device().trace("analytics: session started"); }
    void end_analytics_session() override { device().trace("analytics: session ended"); }
    void log_analytics_event(std::string_view name, const EventParameters& parameters) override;

    void set_advert_consent(bool given) override { device().trace(given ? "adverts: consent" : "adverts: no consent"); }
    bool rewarded_advert_ready(std::string_view /*placement*/) override { return false; }
    void log_advert_event(std::string_view name) override { device().trace("adverts: " + std::string(name)); }

    bool app_installed(std::string_view /*package*/) override { return false; }
    void open_url(const std::string& url) override;
};

}  // namespace runtime::sdl
