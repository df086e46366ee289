#pragma once

#include "core/main_param.h"

/// The player's money. A price equal to the money is covered.
namespace purse {

inline bool covers(double price) {
    return price <= main_param::total_many;
}

/// Takes the price, or takes nothing and answers false.
inline bool pay(double price) {
    if (!covers(price)) return false;
    main_param::total_many -= price;
    return true;
}

/// Money from a sale, which also counts toward crystals.
inline void earn(double money) {
    main_param::total_many += money;
    main_param::total_earned_many += money;
}

/// Money that is negative or not a number becomes 0. For every active frame, after the money line is written.
inline void clear_debt() {
    if (!covers(0)) main_param::total_many = 0;
}

}  // namespace purse
