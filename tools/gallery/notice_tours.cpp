/*
 * Photographs the notices of the game in a single tour. Most are raised by setting a flag and
 * letting one frame run; the last is a screen shown directly. Each flagged notice is closed before
 * the next is raised.
 */
#include "core/adverts.h"
#include "core/main_param.h"
#include "gallery.h"
#include "screens/common/notice.h"
#include "screens/common/scene.h"
#include "screens/game_main.h"

namespace {

void notices(gallery::Visitor& visitor) {
    visitor.play(games::early);
    Main::last_time_4_minuts = Main::now_date_time;
    // Only the first entry spells out its type, and the others take theirs from it, so a flag
    // added here must have the same type as the rest.
    for (const auto& [name, flag] : {std::pair{"notice-no-advert", &main_param::no_ad},
                                     {"notice-no-advert-now", &main_param::no_ad_unav},
                                     {"notice-advert-unfinished", &main_param::no_ad_dism},
                                     {"notice-advert-failed", &main_param::no_ad_fail},
                                     {"notice-wait", &main_param::wait_plz}}) {
        *flag = 1;
        // The flag is only a request; the notice is there to be shot once a frame has run.
        visitor.frames(1);
        visitor.shoot(name);
        visitor.tap(visitor.label(kOk));
    }
    Main::game->scr_no_planet->show();
    visitor.shoot("notice-thousand-crystals");
}

const gallery::Tours tours{{"notices", notices}};

}  // namespace
