/*
 * Runs one fusion for each kind of rune through two marks: a start time, where 0 means idle, and a
 * mode that is 1 for a hundred runes. start() takes the first ten and sets the time;
 * helper_bonus() may then take ninety more and set the mode. finish_merge() pays the next kind and
 * clears both marks, which frees the kind for another fusion.
 */
#include "model/runes/fusion.h"

#include "core/adverts.h"
#include "model/runes/l_essenc.h"

namespace fusion {
namespace {

using L_essenc::array_of_mode_fuse;
using L_essenc::essenc_array;

constexpr double kRunesPerResult = 10;
constexpr double kHundred = 100;
/// What must be left, after the first ten, for a hundred-rune fusion to a player without the advert-free mode.
constexpr double kLeftForFreeHundred = 110;

void offer_hundred(int kind) {
    const double left = essenc_array[kind].count;
    if (left < kHundred) return;

    // With 100 left, this player is offered the advert, and a player whose `vip_ad_mode` is 1 gets
    // the hundred at once. One who is only advert-free needs 110 left, so that 20 remain after the
    // further 90.
    if (Main::vip_ad_mode != 1 && !Main::advert_free()) {
        Main::show_adver(AdvertType::Rewarded, Placement::HundredRuneFusion);
    } else if (Main::vip_ad_mode == 1 || left >= kLeftForFreeHundred) {
        helper_bonus(kind);
    }
}

}  // namespace

bool can_be_fused(int kind) {
    // The last kind is left out because the result is of kind + 1.
    return kind >= 1 && kind < kRuneKindCount;
}

bool is_running(int kind) {
    return can_be_fused(kind) && essenc_array[kind].start_mutation != 0;
}

bool is_hundred(int kind) {
    return array_of_mode_fuse[kind] == 1;
}

double time_left_ms(int kind) {
    return L_essenc::wait_left_ms(essenc_array[kind].start_mutation);
}

Start start(int kind) {
    if (!can_be_fused(kind)) return Start::Unavailable;
    essenc_array_item& runes = essenc_array[kind];
    // Tested before the running check, so a kind that is both short of runes and running answers
    // `NotEnoughRunes`.
    if (runes.count < kRunesPerResult) return Start::NotEnoughRunes;
    if (is_running(kind)) return Start::Unavailable;

    runes.count -= kRunesPerResult;
    runes.start_mutation = Main::now_date_time;
    select_ess = kind;
    nomer_es_reward_ad = kind;
    // Comes after the start time and the selected kind are set: helper_bonus() refuses a fusion
    // that is not running, and the advert's reward reads `select_ess`.
    offer_hundred(kind);
    return Start::Started;
}

bool helper_bonus(int kind) {
    constexpr double kFurtherRunes = kHundred - kRunesPerResult;
    if (!is_running(kind) || is_hundred(kind) || essenc_array[kind].count < kFurtherRunes) return false;
    essenc_array[kind].count -= kFurtherRunes;
    array_of_mode_fuse[kind] = 1;
    return true;
}

bool finish_merge(int kind) {
    if (!is_running(kind)) return false;
    // Reads the mode before it is cleared below. A hundred runes give 100 / 10 = 10, ten give 1.
    L_essenc::gain(kind + 1, is_hundred(kind) ? kHundred / kRunesPerResult : 1);
    essenc_array[kind].start_mutation = 0;
    array_of_mode_fuse[kind] = 0;
    return true;
}

bool finish_if_due(int kind) {
    // An idle kind has a start time of 0 and looks long overdue, so finish_merge() has to check
    // that it runs.
    return time_left_ms(kind) <= 0 && finish_merge(kind);
}

}  // namespace fusion
