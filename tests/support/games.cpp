/*
 * Builds two ready-made games, an early and a late one, by writing straight into the model's
 * shared state. Both are put together from the same small helpers, which add to what is there:
 * metals to the stock, workers after those already hired. Calling a helper or a whole game twice
 * therefore adds up and does not start over.
 */
#include "support/games.h"

#include <cmath>

#include "core/adverts.h"
#include "core/main_param.h"
#include "model/altars/l_planet.h"
#include "model/digging/l_scr_1.h"
#include "model/market/l_scr_4.h"
#include "model/metals/l_scr_3.h"
#include "model/metals/show_res.h"
#include "model/pickaxes/kirka.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/l_essenc.h"
#include "model/special_shop/real_market_l.h"
#include "model/workers/l_scr_2.h"

namespace games {
namespace {

void give_late_metals() {
    for (int metal = 1; metal <= kMetalCount; ++metal) {
        // metal / 3 is a whole-number division, so the amount grows tenfold with every third
        // metal: 1.23 for metals 1 and 2, 12.3 for metals 3 to 5.
        give_metal(metal, 1.23 * std::pow(10, metal / 3));
        const int upgrades = 340 - 4 * metal;
        L_scr_3::gem_bonus_count_upgrade_count[metal - 1] = upgrades;
        // The sum of 1 to `upgrades`, to agree with the count above: metal 1 has 336 upgrades and
        // so 56,616.
        L_scr_3::gem_bonus_count[metal - 1] = upgrades * (upgrades + 1) / 2.0;
    }
}

void give_late_prestige() {
    L_prestige::now_count_prestige2 = 1.23e18;
    L_prestige::spend_count_prestige = 4.56e17;
    L_prestige::start_many = 26;
    L_prestige::start_kirka = 21;
    L_prestige::free_worker = 25;
    L_prestige::speed_work = 12;
    L_prestige::sale_kirk = 24;
    L_prestige::bonus_click = 18;
    L_prestige::crit_bonus_find = 15;
    L_prestige::crit_bonus_count = 9;
    L_prestige::bonus_meteor = 25;
}

void give_late_runes_and_altars() {
    L_essenc::open_es_scr = 1;
    L_planet::meteor = 1.23e14;
    for (int kind = 1; kind <= kRuneKindCount; ++kind) {
        // Each kind has 3.5 times fewer than the one before, rounded down to whole runes: 123,456,
        // then 35,273.
        L_essenc::gain(kind, std::floor(123'456 / std::pow(3.5, kind - 1)));
        L_planet::open_planet[kind] = L_planet::max_lvl - 9 * (kind - 1);
    }
    // Odd pickaxes only, so that some have a rune and others none. The division comes before the
    // remainder: pickaxe 7 gives 1 and so kind 2.
    for (int pickaxe = 1; pickaxe <= kPickaxeCount; pickaxe += 2)
        Kirka::es_kirk_array[pickaxe] = 1 + pickaxe / 7 % kRuneKindCount;
}

}  // namespace

void early() {
    main_param::total_many = 15'340;
    main_param::total_earned_many = 48'200;
    main_param::my_kirka = 3;
    reveal_pickaxes(3);
    give_workers(2, 2);
    give_workers(1, 1);
    // Has to follow the hiring, as it goes through the hired workers: 2500, 2500 and 1250.
    for (people_array_item& worker : L_scr_2::hired()) worker.get_many = 1250 * worker.kirka_level;
    // Gives 96, 24, 10 and 6 of the first four metals.
    for (int metal = 1; metal <= 4; ++metal) give_metal(metal, std::floor(96.0 / (metal * metal)));
}

void late() {
    main_param::total_many = 1.23e150;
    main_param::total_earned_many = 4.56e170;
    main_param::my_kirka = 58;
    reveal_pickaxes(kPickaxeCount);
    // Two halves with different pickaxes fill the list to its limit, so no further worker can be
    // added after this.
    give_workers(kMaxWorkers / 2, 57);
    give_workers(kMaxWorkers / 2, 30);
    for (people_array_item& worker : L_scr_2::hired()) worker.get_many = 1.23e167;
    give_late_metals();
    give_late_prestige();
    give_late_runes_and_altars();
    for (const Item item : {Item::MagicLanterns, Item::CuteKitty, Item::ToolBox})
        real_market_l::open_items_part_1[static_cast<int>(item)] = 1;
    // These two calls work on the finished state, so they come after the fields have been filled.
    L_prestige::calculate_prestige();
    L_scr_4::init_after_load();
}

void give_metal(int metal, double amount) {
    show_res::discover(metal);
    L_scr_1::res[metal] += amount;
}

void give_workers(int count, int pickaxe) {
    for (int i = 0; i < count; ++i) {
        // Takes the next free place and moves the count on; at() throws once the array is full.
        people_array_item& worker = L_scr_2::peoples_array.at(L_scr_2::open_people++);
        worker.kirka_level = pickaxe;
        // Spreads the workers over their digs: the first is 37 hundredths in, the second 74, the
        // third 11. As 37 and 100 share no factor, a hundred workers in a row all differ.
        worker.last_timer = Main::now_date_time - L_scr_2::speed() * (L_scr_2::open_people * 37 % 100) / 100;
    }
}

void reveal_pickaxes(int up_to) {
    for (int pickaxe = 1; pickaxe <= up_to; ++pickaxe) Kirka::open_kirk[pickaxe] = 1;
}

void with_adverts() {
    Main::show_ad_or_not = 1;
    Main::vip_ad_mode = 0;
}

void with_advert_service() {
    with_adverts();
    Main::advert_service_connected = true;
}

}  // namespace games
