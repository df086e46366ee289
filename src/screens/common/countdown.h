#pragma once

#include <string>

/// The ways in which time left is written. Each takes milliseconds, cuts to whole units and stops at zero.
namespace countdown {

/// "11:59"
std::string hours_and_minutes(double ms);
/// "3:5"
std::string minutes_and_seconds(double ms);
/// "11h 5m 9s", in the units of the player's language
std::string long_form(double ms);
/// "0min 9sec", in the units of the player's language
std::string short_form(double ms);

}  // namespace countdown
