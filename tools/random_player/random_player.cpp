/*
 * Plays the game by chance and throws as soon as its state looks wrong. play_events() is the loop:
 * it refreshes the list of buttons, makes one event, and at set intervals checks the holdings and
 * whether the mine can still be reached. Points for taps come mostly from that list, and all
 * choices come from the seed. Each check throws, so the caller learns of the first fault only.
 */
#include "random_player.h"

#include <array>
#include <cmath>
#include <stdexcept>

#include "core/main_param.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/workers/l_scr_2.h"
#include "runtime/display/button.h"
#include "support/games.h"

namespace {

constexpr std::array<runtime::Size, 3> kScreens{{{800, 480}, {1024, 768}, {1920, 1080}}};
constexpr Point kMineMouth{400, 180};
constexpr int kEventsBetweenLooks = 4;
constexpr int kEventsBetweenChecks = 16;
constexpr int kEventsBetweenReturns = 500;
constexpr int kLongestWayBack = 30;

void require_sound(double amount, const char* what) {
    // NaN, infinity and anything below zero are refused; zero passes.
    if (!std::isfinite(amount) || amount < 0)
        throw std::runtime_error(std::string(what) + " became " + std::to_string(amount));
}

void require_sound(const MetalAmounts& stock, const char* what) {
    for (const double amount : stock) require_sound(amount, what);
}

// A way out is the cross, or a text that reads as one of the closing words. Texts are compared in
// the language being played.
bool is_way_out(const runtime::DisplayObject& thing) {
    if (thing.name == kCross.up) return true;
    const auto* field = dynamic_cast<const runtime::TextField*>(&thing);
    if (field == nullptr) return false;
    const std::string& words = field->text();
    // The gift button's own "Ok" leads further in.
    if (words == kOk) return dynamic_cast<const LabelledButton*>(field->parent()) != nullptr;
    return words == text(Text::Play) || words == text(Text::Cancel) || words == text(Text::Close);
}

}  // namespace

RandomPlayer::RandomPlayer(unsigned seed) : dice_(seed) {
    // The device and the dice both start from the seed, as chance in the game and in the player
    // must repeat together.
    device.seed(seed);
    device.recording = false;
    // Screen and kind of game depend on different remainders, so six seeds in a row cover all
    // pairs. Seed 7 gives 1024 by 768 and a new game.
    device.screen = kScreens[seed % kScreens.size()];
    if (seed % 2 == 0) {
        start(games::late);
    } else {
        start();
    }
}

void RandomPlayer::play_events(long count) {
    // The count is a total since the start, not a number of further events: a second call with the
    // same count does nothing.
    while (events_played_ < count) {
        if (events_played_ % kEventsBetweenLooks == 0) look_for_buttons();
        one_event();
        ++events_played_;
        if (main_param::total_earned_many < highest_earnings_) throw std::runtime_error("lifetime earnings fell");
        highest_earnings_ = main_param::total_earned_many;
        if (events_played_ % kEventsBetweenChecks == 0) check_holdings();
        if (events_played_ % kEventsBetweenReturns == 0) return_to_the_mine();
    }
}

void RandomPlayer::one_event() {
    // The bounds are running sums of percentages: 70 for taps, 8 for drags, 10 for lone presses
    // and moves, and so on down to half a percent each for clock jumps and absences.
    const double roll = between(0, 100);
    if (roll < 70) {
        tap(somewhere());
    } else if (roll < 78) {
        drag(somewhere(), {between(-300, 300), between(-300, 300)});
    } else if (roll < 83) {
        // Presses, moves and releases are drawn separately, so they can come unpaired. The stage
        // takes pixels, hence the conversion.
        stage().pointer_down(to_pixels(somewhere()));
    } else if (roll < 88) {
        stage().pointer_move(to_pixels(somewhere()));
    } else if (roll < 91) {
        stage().pointer_up(to_pixels({between(-400, 1000), between(-200, 700)}));
    } else if (roll < 93) {
        stage().pointer_leave();
    } else if (roll < 99) {
        device.pass(between(0, 4000));
        frames(2);
    } else if (roll < 99.5) {
        jump_clock();
    } else {
        // From one second to 100000, a little over a day, with short and long absences equally
        // likely by order of magnitude.
        go_away(std::pow(10, between(0, 5)));
    }
}

void RandomPlayer::look_for_buttons() {
    stage().update_drawing();
    // Centres are kept, not pointers, because a button may be gone by the time its place is
    // tapped, up to four events later.
    buttons_.clear();
    for (const runtime::DisplayObject* thing : drawn()) {
        if (dynamic_cast<const runtime::Button*>(thing) != nullptr) buttons_.push_back(centre_of(*thing));
    }
}

/// Mostly on a button, since few other places answer.
Point RandomPlayer::somewhere() {
    // The empty list is tested first, which also keeps the remainder below from dividing by zero.
    if (buttons_.empty() || between(0, 1) < 0.3) return {between(-100, 740), between(0, 480)};
    return buttons_[dice_() % buttons_.size()];
}

/// From a second to three years, either way.
void RandomPlayer::jump_clock() {
    const double jump = std::pow(10, between(3, 11));
    // The clock goes back only when more than twice the jump is on it, so more than half of its
    // value remains. At 1e9, a jump of 6e8 can only go forward.
    device.clock += between(0, 1) < 0.5 && device.clock > 2 * jump ? -jump : jump;
    frames(1);
}

void RandomPlayer::check_holdings() {
    require_sound(main_param::total_many, "money");
    require_sound(main_param::total_earned_many, "lifetime earnings");
    require_sound(L_prestige::now_count_prestige2, "crystals");
    require_sound(L_planet::meteor, "essences");
    require_sound(L_scr_1::res, "the player's stock");
    for (const people_array_item& worker : L_scr_2::hired()) require_sound(worker.gem, "a worker's stock");
    for (const essenc_array_item& runes : L_essenc::essenc_array) require_sound(runes.count, "runes");
}

void RandomPlayer::return_to_the_mine() {
    // Earlier events may have left the pointer pressed, which would disturb the taps that follow.
    stage().pointer_leave();
    for (int step = 0; step < kLongestWayBack; ++step) {
        // Long enough for a button to fade in or a panel to shrink away.
        device.pass(1100);
        frames(2);
        // One way out is taken per round, as closing a panel may uncover another. Only when none
        // is left are the tab and the digging tried.
        if (take_a_way_out()) continue;
        if (count_pictures("down_button_1") > 0) open_tab(Tab::Mine);
        if (can_dig()) return;
    }
    camera().save_png("stuck.png");
    throw std::runtime_error("there is no way back to the mine from stuck.png");
}

bool RandomPlayer::take_a_way_out() {
    const std::vector<runtime::DisplayObject*> things = in_sight();
    // The search runs from the end, where the things drawn last and so on top stand; something
    // underneath might not receive the tap.
    const auto topmost =
        std::find_if(things.rbegin(), things.rend(), [](const auto* thing) { return is_way_out(*thing); });
    if (topmost == things.rend()) return false;
    tap(**topmost);
    return true;
}

bool RandomPlayer::can_dig() {
    // The counter is set to -1 as a mark. If the tap reaches the mine, digging gives it a value of
    // zero or more; if something covers the mine, the mark stays.
    L_scr_1::count_gem_click = -1;
    tap(kMineMouth);
    return L_scr_1::count_gem_click >= 0;
}
