/*
 * Photographs the report shown after an absence, the timed and other gifts, and the chests. The
 * reports come from really leaving a running game for eight hours, while several gifts are opened
 * directly or forced by setting the values they depend on. A gift that is followed by another is
 * closed through its Ok label first.
 */
#include "core/main_param.h"
#include "gallery.h"
#include "model/pickaxes/buy_new_kirka.h"
#include "model/rewards/l_bonus.h"
#include "screens/common/scene.h"
#include "screens/rewards/bonus_ad_2hour.h"
#include "screens/rewards/bonus_after_pickaxes.h"
#include "screens/rewards/bonus_metalls_scr1.h"

namespace {

using gallery::Visitor;

// In seconds, the unit that go_away() takes here: eight hours are 28800.
constexpr double kHour = 3600;

// Works only for a screen that carries the Ok label, since that is what it taps to close.
void shoot_and_close(Visitor& visitor, const std::string& name) {
    visitor.shoot(name);
    visitor.tap(visitor.label(kOk));
}

void come_back_to_a_report(Visitor& visitor) {
    visitor.wait(1);
    visitor.go_away(8 * kHour);
}

void early_report(Visitor& visitor) {
    visitor.play(games::early);
    come_back_to_a_report(visitor);
    visitor.shoot("report-early");
}

void report_with_adverts(Visitor& visitor) {
    visitor.play([] {
        games::early();
        games::with_advert_service();
    });
    come_back_to_a_report(visitor);
    visitor.wait(2);
    visitor.shoot("report-adverts");
    // The tap asks for the advert and watch_advert() then sees it through, so the gift is there
    // only after both.
    visitor.tap(visitor.label(Text::FreeBonusMetals));
    visitor.watch_advert(Placement::OfflineBonus);
    visitor.shoot("gift-offline-bonus");
}

void late_report(Visitor& visitor) {
    visitor.play(games::late);
    come_back_to_a_report(visitor);
    visitor.shoot("report-late");
}

void longest_report(Visitor& visitor) {
    visitor.play([] {
        // Pickaxes are numbered from one, so the loop includes kPickaxeCount. One worker for each
        // number gives the report a worker of every kind.
        for (int pickaxe = 1; pickaxe <= kPickaxeCount; ++pickaxe) games::give_workers(1, pickaxe);
    });
    come_back_to_a_report(visitor);
    visitor.shoot("report-longest");
    // Two pulls of 190 move the finger 380 units in all, to reach the end of the report.
    visitor.drag(Point{320, 290}, {0, -190});
    visitor.drag(Point{320, 290}, {0, -190});
    visitor.shoot("report-longest-end");
}

void timed_gifts(Visitor& visitor) {
    visitor.play(games::late);
    // Each draw picks the gift that the picture is named after: 0.0 metal, 0.5 crystals and 0.9
    // runes. A change to the odds in the game can move a draw into another gift.
    for (const auto& [name, draw] : {std::pair{"gift-metal", 0.0}, {"gift-crystals", 0.5}, {"gift-runes", 0.9}}) {
        // Clearing the time makes the gift due again; without it the second round would meet the
        // countdown.
        main_param::prize_time_game = 0;
        // The draw must be laid ready before the tap that uses it up.
        visitor.device.roll({draw});
        visitor.tap(visitor.picture("bonus_button_scr1"));
        visitor.frames(10);
        shoot_and_close(visitor, name);
    }
    // The time is not cleared here, so the same button now shows the countdown after the gift just
    // taken.
    visitor.tap(visitor.picture("bonus_button_scr1"));
    shoot_and_close(visitor, "gift-countdown");
    scene::bonus_ad2h->open();
    visitor.shoot("gift-two-hours");
}

void other_gifts(Visitor& visitor) {
    visitor.play(games::early);
    // A very large price, set by hand just before the screen opens, puts a long number into the
    // picture.
    Buy_new_kirka::price_number_for_bonus = 1.23e170;
    scene::bonus_after_pick->open();
    shoot_and_close(visitor, "gift-pickaxe");
    scene::bonus_gems_scr1->open();
    visitor.shoot("gift-mine-metals");
}

void chests(Visitor& visitor) {
    visitor.play(games::early);
    // Makes the chests visible without waiting for them; the frame that follows lets the screen
    // take note.
    L_bonus::visible = 1;
    visitor.frames(1);
    visitor.shoot("chests");
    visitor.tap(visitor.picture("locked_chest"));
    visitor.shoot("chest-prize");
}

const gallery::Tours tours{
    {"report-early", early_report},
    {"report-late", late_report},
    {"report-longest", longest_report},
    {"report-adverts", report_with_adverts},
    {"timed-gifts", timed_gifts},
    {"other-gifts", other_gifts},
    {"chests", chests},
};

}  // namespace
