/*
 * Keeps the rune stock and applies a rune's multipliers to what a pickaxe digs. A multiplier
 * belongs to a position in the pickaxe's run of metals, so the same rune affects different metals
 * on different pickaxes. The Fire altar strengthens both the real and the shown multiplier. The
 * waiting time is also worked out here, from a start time that the caller keeps.
 */
#include "model/runes/l_essenc.h"

#include "core/adverts.h"
#include "model/altars/l_planet.h"
#include "model/percent.h"
#include "model/pickaxes/kirka.h"
#include "model/runes/rune_table.h"
#include "runtime/arithmetic.h"

namespace L_essenc {
namespace {

constexpr double kShortWaitMs = 10'000;
constexpr double kLongWaitMs = 1'800'000;

double fire_factor() {
    return model::plus_percent(L_planet::effect(Altar::Fire));
}

}  // namespace

void init() {
    essenc_array = {};
    array_of_mode_fuse = {};
    // Has to precede set_bonus_array(), which skips table entries of 1 and so relies on them being
    // here already.
    for (essenc_array_item& runes : essenc_array) runes.bonus_array.fill(1);
    set_bonus_array();
}

void set_bonus_array() {
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        for (int position = 1; position <= kPositionCount; ++position) {
            const double multiplier = rune_table::kMultipliers[kind - 1][position - 1];
            if (multiplier != 1) essenc_array[kind].bonus_array[position] = multiplier;
        }
    }
}

void gain(int kind, double count) {
    // Spending lowers the count elsewhere but leaves `open` set, so a kind stays obtained with no
    // runes left.
    essenc_array[kind].count += count;
    essenc_array[kind].open = 1;
}

int highest_obtained() {
    int kind = kRuneKindCount;
    while (kind > 0 && !is_obtained(kind)) --kind;
    return kind;
}

double with_rune(double amount, int pickaxe, int metal) {
    const int kind = Kirka::es_kirk_array[pickaxe];
    // Pickaxe 10 starts at metal 6, so its metal 8 is at position 3.
    const int position = metal - Kirka::first_metal(pickaxe) + 1;
    if (kind <= 0 || position < 1 || position > kPositionCount) return amount;

    const double multiplier = essenc_array[kind].bonus_array[position];
    // A multiplier of 1 still receives the Fire factor; only 0 or less leaves the amount
    // unchanged.
    return multiplier > 0 ? amount * multiplier * fire_factor() : amount;
}

std::optional<double> shown_multiplier(int kind, int pickaxe, int position) {
    const int metal = Kirka::first_metal(pickaxe) + position - 1;
    // Pickaxe 2 finds metals 1 to 3, so position 4 has nothing to show. `position` itself is not
    // checked and must lie within the multiplier array.
    if (kind <= 0 || metal > Kirka::last_metal(pickaxe)) return std::nullopt;

    const double multiplier = essenc_array[kind].bonus_array[position];
    if (multiplier == 1) return std::nullopt;
    // Rounded for display only: 3 with a Fire factor of 1.5 shows 5, while with_rune() uses 4.5.
    return runtime::round_half_up(multiplier * fire_factor());
}

double wait_ms() {
    // Asked anew on each call, so becoming advert-free also cuts a wait already running from 30
    // minutes to 10 seconds.
    return Main::advert_free() ? kShortWaitMs : kLongWaitMs;
}

double wait_left_ms(double started) {
    return started + wait_ms() - Main::now_date_time;
}

}  // namespace L_essenc
