/*
 * Plays the numbered pick strikes and one looping music track. The loop is started at most once,
 * by whichever of start_music() and set_music() is called first with music built in. Later changes
 * of volume reach it by setting `trans_mus` and then calling set_music().
 */
#include "core/sound.h"

#include <array>
#include <string_view>

#include "runtime/arithmetic.h"
#include "runtime/device.h"

namespace {

constexpr std::array<std::string_view, sound::kStrikeCount> kStrikes{
    "strike_01", "strike_02", "strike_03", "strike_04", "strike_05", "strike_06", "strike_07",
    "strike_08", "strike_09", "strike_10", "strike_11", "strike_12", "strike_13", "strike_14"};
constexpr int kFirstStrikeSilenceMs = 150;

/// 1 once the music has been started.
int one_key = 0;

}  // namespace

void sound::kirka(int n) {
    if (n < 1 || n > kStrikeCount) return;
    runtime::device().audio().play_effect(kStrikes[n - 1], trans, n == 1 ? kFirstStrikeSilenceMs : 0);
}

void sound::random_strike() {
    // A draw of 0.5 gives 7, and so strike 8.
    kirka(runtime::to_int(runtime::device().random() * kStrikeCount) + 1);
}

void Main::start_music() {
    if (one_key == 1 || music_on_play != 1) return;
    runtime::device().audio().loop_music("music", trans_mus);
    one_key = 1;
}

void Main::set_music() {
    if (music_on_play != 1) return;
    start_music();
    runtime::device().audio().set_music_volume(trans_mus);
}
