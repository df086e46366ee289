/*
 * Photographs the title screen and the restart panel at several stages of a game. Each tour sets
 * up its game through start() or play(), then opens what it needs and shoots. Tour names and
 * picture names can differ: the tour menu-first-crystals writes menu-restart-early.png.
 */
#include "core/main_param.h"
#include "core/shell.h"
#include "core/sound.h"
#include "gallery.h"

namespace {

using gallery::Visitor;

void shoot_restart_panel(Visitor& visitor, const runtime::DisplayObject& opener, const std::string& name) {
    visitor.tap(opener);
    // The panel is shot a quarter of a second after the tap, not in the frame of the tap itself.
    visitor.wait(0.25);
    visitor.shoot(name);
}

void title(Visitor& visitor) {
    visitor.start();
    visitor.shoot("menu-title");
    shoot_restart_panel(visitor, visitor.label(Text::Prestige), "menu-restart-new");
}

void desktop(Visitor& visitor) {
    visitor.start([] {
        Main::desk = 1;
        sound::mus_on = 0;
    });
    visitor.shoot("menu-desktop");
}

void first_crystals(Visitor& visitor) {
    visitor.play([] {
        games::early();
        // Set after early(), so that this amount is the one that stands.
        main_param::total_earned_many = 2.5e9;
    });
    shoot_restart_panel(visitor, visitor.picture("perl"), "menu-restart-early");
}

void late(Visitor& visitor) {
    visitor.play(games::late);
    shoot_restart_panel(visitor, visitor.picture("perl"), "menu-restart-late");
}

const gallery::Tours tours{
    {"menu-title", title}, {"menu-desktop", desktop}, {"menu-first-crystals", first_crystals}, {"menu-late", late}};

}  // namespace
