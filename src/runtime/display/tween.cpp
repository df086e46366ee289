/*
 * Keeps one list of waiting and running number changes, sorted by start time, and moves them on
 * when step() is called. Properties of a display object and plain fields both become a pair of get
 * and set functions, so the stepping code treats them alike. A track has no start value until
 * step() reaches its time; beginning it then ends earlier tracks of the same property. Tracks
 * refer to their targets without owning them, so stop() has to come before a target is destroyed.
 */
#include "runtime/display/tween.h"

#include <array>
#include <functional>
#include <vector>

#include "runtime/arithmetic.h"
#include "runtime/device.h"
#include "runtime/display/display_object.h"

namespace runtime::tween {
namespace {

/// One number on its way.
struct Track {
    const DisplayObject* target;
    /// Tells the target's properties apart.
    const void* property;
    std::function<double()> get;
    std::function<void(double)> set;
    double goal;
    double start_ms;
    double duration_ms;
    // Empty until the delay is over. Later values are computed from this and not from the field,
    // so cutting an int on its way adds up no error.
    std::optional<double> from;
    bool over = false;
};

struct Property {
    std::optional<double> Goals::*goal;
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
};

constexpr std::array<Property, 6> kProperties{{
    {&Goals::x, &DisplayObject::x, &DisplayObject::set_x},
    {&Goals::y, &DisplayObject::y, &DisplayObject::set_y},
    {&Goals::width, &DisplayObject::width, &DisplayObject::set_width},
    {&Goals::height, &DisplayObject::height, &DisplayObject::set_height},
    {&Goals::rotation, &DisplayObject::rotation, &DisplayObject::set_rotation},
    {&Goals::alpha, &DisplayObject::alpha, &DisplayObject::set_alpha},
}};

/// In the order of their start times.
std::vector<Track> tracks;

void add(const DisplayObject& target, const void* property, std::function<double()> get,
         std::function<void(double)> set, double goal, double seconds, double delay) {
    const double start_ms = device().elapsed_ms() + delay * 1000;
    // Going back only past later starts puts a tween behind those with an equal start time, so of
    // two such tweens the one added last takes over the property.
    auto place = tracks.end();
    while (place != tracks.begin() && (place - 1)->start_ms > start_ms) --place;
    tracks.insert(place, {&target, property, std::move(get), std::move(set), goal, start_ms, seconds * 1000});
}

void start(Track& track) {
    for (Track& earlier : tracks) {
        // The starting track has no start value yet, so this passes over the track itself, and
        // over those still waiting.
        if (earlier.from && earlier.target == track.target && earlier.property == track.property) earlier.over = true;
    }
    track.from = track.get();
}

void move(Track& track, double now_ms) {
    const double passed = now_ms - track.start_ms;
    track.over = passed >= track.duration_ms;
    // A duration of 0 is over at once, so the division is never by zero.
    const double share = track.over ? 1 : passed / track.duration_ms;
    // The curve slows toward the end: from 0 to 100, half the time gives a share of 0.5 and a
    // value of 100 * 0.5 * 1.5 = 75.
    track.set(track.over ? track.goal : *track.from + (track.goal - *track.from) * share * (2 - share));
}

}  // namespace

void to(DisplayObject& target, double seconds, const Goals& goals) {
    for (const Property& property : kProperties) {
        if (!(goals.*property.goal)) continue;
        // The functions outlive this call, but they refer to the caller's object and to an entry
        // of the static table, not to locals.
        add(
            target, &property, [&] { return (target.*property.get)(); },
            [&](double value) { (target.*property.set)(value); }, *(goals.*property.goal), seconds, goals.delay);
    }
}

void to(const DisplayObject& target, double& field, double goal, double seconds, double delay) {
    add(
        target, &field, [&] { return field; }, [&](double value) { field = value; }, goal, seconds, delay);
}

void to(const DisplayObject& target, int& field, int goal, double seconds, double delay) {
    add(
        target, &field, [&] { return field; }, [&](double value) { field = to_int(value); }, goal, seconds, delay);
}

void stop(const DisplayObject& target) {
    std::erase_if(tracks, [&](const Track& track) { return track.target == &target; });
}

void step() {
    if (tracks.empty()) return;
    const double now_ms = device().elapsed_ms();
    for (Track& track : tracks) {
        // The list is sorted, so nothing after the first waiting track can be due.
        if (track.start_ms > now_ms) break;
        if (!track.from) start(track);
        if (!track.over) move(track, now_ms);
    }
    std::erase_if(tracks, [](const Track& track) { return track.over; });
}

}  // namespace runtime::tween
