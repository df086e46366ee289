// Takes its input for a saved game: decodes it, restores it, plays a little and saves again.

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/shell.h"
#include "model/altars/altar_prices.h"
#include "model/metals/total_res.h"
#include "model/rewards/l_bonus.h"
#include "model/runes/fusion.h"
#include "model/runes/rune_sets.h"
#include "model/runes/rune_slots.h"
#include "model/workers/l_new_gem_idle.h"
#include "runtime/amf3/reader.h"
#include "runtime/files/background.h"
#include "save/keys.h"
#include "save/record.h"
#include "support/test_device.h"

namespace {

// One step of the model, however long: a single call may cover 16 ms or 40 seconds. The clock is
// copied to Main::now_date_time first, since the model's timers go by that. Kinds and pickaxes are
// numbered from 1, so the loops include the upper bound.
void frame(TestDevice& device, double after_ms) {
    device.pass(after_ms);
    Main::now_date_time = device.clock;
    L_new_gem_idle::check();
    L_scr_2::enter_frame();
    total_res::calculate();
    L_scr_4::enterframe();
    show_res::ef();
    show_res::get_minimum_gem();
    L_planet::clear_lone_essence();
    for (int kind = 1; kind <= kRuneKindCount; ++kind) fusion::finish_if_due(kind);
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) rune_slots::finish_if_due(pickaxe);
}

// Tries the player's actions without asking whether they can be afforded or are open yet; the
// model has to cope with that in whatever state the input left it.
void press_everything() {
    L_scr_1::click();
    L_scr_4::sell_all();
    L_scr_2::hire();
    L_scr_3::mode_button = L_scr_3::Batch::Ten;
    L_scr_3::upgrade_gain(1);
    L_scr_3::buy_upgrade(1);
    L_bonus::calculate_gem(1);
    real_market_l::get_revard_from_ads();
    Buy_new_kirka::open_for_player();
    Buy_new_kirka::buy(Buy_new_kirka::current_pickaxe());
    rune_sets::buy(1);
    rune_slots::start_take_out(main_param::my_kirka);
    for (int kind = 1; kind <= kRuneKindCount; ++kind) fusion::start(kind);
    for (int altar = 1; altar <= kAltarCount; ++altar) altar_prices::pay(static_cast<Altar>(altar));
    for (int card = 1; card <= kCardCount; ++card) L_prestige::buy(static_cast<Card>(card));
    L_prestige::outlook();
}

/// Puts back what the last input changed, which is much quicker than building the model's tables again.
class NewGame {
public:
    // list_keys() comes last because it calls operator() for the saved fields, and the values
    // found then are the ones that start() brings back.
    NewGame() {
        device.recording = false;
        model::init();
        Main::now_date_time = device.clock;
        main_param::init();
        save::list_keys(*this);
    }

    void operator()(const char* /*key*/, auto& field, const auto&... /*how*/) {
        // Holds the field by reference and its present value by copy, so the field has to stay at
        // its address as long as this object lives.
        resets_.emplace_back([&field, fresh = field] { field = fresh; });
    }

    // Only saved fields are covered by the resets. State outside the save that a run changes needs
    // a line of its own, as visible_it has, or it would leak into the next input. The fixed seed
    // gives each input the same random numbers.
    void start() {
        for (const auto& reset : resets_) reset();
        L_new_gem_idle::visible_it = 0;
        device.clock = start_time_;
        device.seed(1);
    }

    TestDevice device;

private:
    // Reads device, which therefore has to be declared before it.
    double start_time_ = device.clock;
    std::vector<std::function<void()>> resets_;
};

NewGame& new_game() {
    // Made first, so that it is still there when the device, on its way out, waits for it.
    runtime::files::wait_for_writes();
    // Built on the first call and reused for the inputs after it.
    static NewGame game;
    return game;
}

}  // namespace

// Input that doesn't decode to an object is dropped before the game is touched. Otherwise the
// state is reset, the input restored, and frames of 16 ms, 3.1 s and 40 s are run around one round
// of presses. A prestige reset and one more frame follow the check of the save.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = runtime::amf3::decode({data, data + size});
    if (!record || !record->root.is_object()) return 0;

    NewGame& game = new_game();
    game.start();
    save::restore_game(record->root);
    frame(game.device, 16);
    press_everything();
    frame(game.device, 3100);
    frame(game.device, 40'000);
    // Whatever was restored, the game must still write a save that can be read. The abort makes
    // the fuzzer report the input; the contents are not compared.
    if (!runtime::amf3::decode(save::encode_game())) std::abort();
    L_prestige::reset_and_get_prestige();
    frame(game.device, 16);
    return 0;
}
