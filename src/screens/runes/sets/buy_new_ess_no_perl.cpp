#include "screens/runes/sets/buy_new_ess_no_perl.h"

#include "core/adverts.h"
#include "core/q.h"
#include "model/prestige/l_prestige.h"
#include "model/runes/rune_sets.h"

void buy_new_ess_no_perl::InitScreen() {
    add_veil();
    Screen& panel = add_panel();
    panel.add_text({.box = {24, 26, 252, 34}, .text = Text::NotEnoughCrystals, .size = 22, .color = colors::kRefusal});
    panel.add_image("perl", {120, 68});
    held_ = &panel.add_text({.box = {20, 138, 260, 28}, .size = 18});
    missing_ = &panel.add_text({.box = {20, 168, 260, 28}, .size = 18});
    add_foot_button(panel, kOk, [this] { click_ok(); });
}

void buy_new_ess_no_perl::repaint(int set) {
    held_->set_text(text(Text::YouHaveOnly) + q::get_string_many(L_prestige::crystals()));
    missing_->set_text(text(Text::MissingBeforeCount) + q::get_string_many(rune_sets::shortfall(set)) +
                       text(Text::MissingAfterCount));
}

void buy_new_ess_no_perl::click_ok() {
    hide();
    Main::ask_for_interstitial();
}
