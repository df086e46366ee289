/*
 * Photographs the dialogs and full-screen covers that the other pages don't lead to by a tab. Each
 * tour brings the game to the point where its dialog shows, by taps, by a prepared state or by
 * adding the screen directly.
 */
#include "core/main_param.h"
#include "gallery.h"
#include "screens/common/scene.h"
#include "screens/dialogs/splash_screen.h"
#include "screens/dialogs/start_screen.h"
#include "screens/game_main.h"

namespace {

using gallery::Visitor;

void how_to_play(Visitor& visitor) {
    visitor.start();
    visitor.tap(visitor.label(Text::Play));
    visitor.wait(1);
    visitor.shoot("how-to-play");
}

void whats_new(Visitor& visitor) {
    visitor.play([] {
        games::early();
        // With version 0 the news appears by itself, so no tap is needed before the shot.
        main_param::version = 0;
    });
    visitor.shoot("whats-new");
}

void about_essences(Visitor& visitor) {
    visitor.play(games::late);
    visitor.tap(visitor.picture("card_meteorit"));
    visitor.shoot("about-essences");
}

void covers(Visitor& visitor) {
    visitor.start();
    Main::game->show_gdrp();
    visitor.shoot("consent");
    // Each cover is added without removing the one before, so their order decides what the shots
    // show.
    Main::game->add<start_screen>({});
    visitor.shoot("loading");
    Main::game->add<splash_screen>({});
    visitor.shoot("splash");
}

const gallery::Tours tours{
    {"how-to-play", how_to_play}, {"whats-new", whats_new}, {"about-essences", about_essences}, {"covers", covers}};

}  // namespace
