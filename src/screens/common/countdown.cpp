/*
 * Turns milliseconds into text by combining two helpers: whole() counts full units and odd()
 * counts what is left over from the next larger unit. The largest unit of each form does not wrap,
 * so 90 minutes come out of minutes_and_seconds() as "90:0".
 */
#include "screens/common/countdown.h"

#include <algorithm>
#include <cmath>

#include "core/q.h"
#include "texts/translater.h"

namespace countdown {
namespace {

constexpr double kSecond = 1000;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;

// Raises a negative time to 0 before dividing, so an expired countdown reads as zeros.
std::string whole(double ms, double unit) {
    return q::shortest(std::floor(std::max(ms, 0.0) / unit));
}

/// The minutes beyond the hours, or the seconds beyond the minutes.
std::string odd(double ms, double unit) {
    // For 185,000 ms in seconds, the remainder after 60,000 is 5,000, which gives "5". No zero is
    // put in front. A negative remainder is raised to 0 by whole().
    return whole(std::fmod(ms, 60 * unit), unit);
}

}  // namespace

std::string hours_and_minutes(double ms) {
    return whole(ms, kHour) + ":" + odd(ms, kMinute);
}

std::string minutes_and_seconds(double ms) {
    return whole(ms, kMinute) + ":" + odd(ms, kSecond);
}

std::string long_form(double ms) {
    using Translater::text;
    return whole(ms, kHour) + text(Text::GiftHoursAfterCount) + odd(ms, kMinute) + text(Text::GiftMinutesAfterCount) +
           odd(ms, kSecond) + text(Text::GiftSecondsAfterCount);
}

std::string short_form(double ms) {
    using Translater::text;
    return whole(ms, kMinute) + text(Text::WaitMinutesAfterCount) + odd(ms, kSecond) +
           text(Text::WaitSecondsAfterCount);
}

}  // namespace countdown
