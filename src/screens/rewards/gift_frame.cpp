/*
 * Builds the shared gift panel and carries a prize from present to pay. The prize waits in prize_
 * while the popup is up; click_ok takes it out and passes it to the virtual pay, where a subclass
 * decides what is granted. A subclass with its own InitScreen has to call this one first, since
 * panel() is null until then.
 */
#include "screens/rewards/gift_frame.h"

#include <cmath>

#include "core/q.h"
#include "screens/common/pictures.h"
#include "screens/common/trim.h"

namespace {

constexpr Point kPrizeCentre{150, 115};
constexpr Point kStage{18, 40};
/// Within the stage's gold rim, but for the top, which the ribbon covers.
constexpr Rect kGlowRoom{24, 34, 252, 162};
constexpr double kOkCentreY = 231;

std::string picture_of(const Prize& prize) {
    switch (prize.kind) {
        case Prize::Kind::Metal: return pictures::metal(prize.number);
        case Prize::Kind::Runes: return pictures::small_rune(prize.number);
        case Prize::Kind::Crystals: return "perl";
        case Prize::Kind::Money: break;
    }
    // Money leaves the switch by its break and gets this picture.
    return "dollar";
}

void centre_on(runtime::DisplayObject& thing, Point units) {
    // Half the size is rounded down, so a picture 35 pixels wide moves left by 17 and stays on
    // whole pixels.
    thing.set_position(q::r(units.x) - std::floor(thing.width() / 2), q::r(units.y) - std::floor(thing.height() / 2));
}

}  // namespace

void GiftFrame::InitScreen() {
    if (settings_.own_veil) add_veil();
    panel_ = &add_panel("award_fon_1", settings_.at);
    add_prize_spot();
    add_ribbon(*panel_, {kPrizeCentre.x, 14}, settings_.caption, 24);
    text_2 = &panel_->add_text({.box = {28, 157, 244, 38}, .size = 26, .color = colors::kWhite, .outlined = true});
    centre_on(panel_->add_button({.look = settings_.ok, .label = kOk, .on_click = [this] { click_ok(); }}),
              {kPrizeCentre.x, kOkCentreY});
}

void GiftFrame::add_prize_spot() {
    prize_spot_ = &panel_->add_hidden({});
    prize_spot_->add_image("prize_stage", kStage);
    Screen& room = prize_spot_->add({});
    room.set_clip(in_pixels(kGlowRoom));
    // A thing turns about its origin, so the glow hangs from a pivot at its centre.
    glow_ = &room.add(kPrizeCentre);
    centre_on(glow_->add_image("shine_jewel").g(), {});
    centre_on(prize_spot_->add_image("bg_jewel").g(), kPrizeCentre);
    img_award = &prize_spot_->add_image({});
}

void GiftFrame::present(const std::optional<Prize>& prize, const std::string& unit) {
    // A prize still waiting from an earlier call is replaced without being paid. With no prize,
    // the amount and the disc are hidden and Ok pays nothing.
    prize_ = prize;
    text_2->set_visible(prize.has_value());
    prize_spot_->set_visible(prize.has_value());
    if (prize) {
        img_award->new_preload_texture(picture_of(*prize));
        // Has to follow the change of picture, because centring depends on the size.
        centre_on(img_award->g(), kPrizeCentre);
        text_2->set_text(q::get_string_many(prize->amount) + unit);
    }
    show();
}

void GiftFrame::ef() {
    // The remainder keeps the angle below a full turn: 359 + 1 becomes 0.
    if (visible()) glow_->set_rotation(std::fmod(glow_->rotation() + 1, 360));
}

void GiftFrame::click_ok() {
    hide();
    // The prize is cleared before pay runs, so a repeated click finds nothing to pay.
    if (const std::optional<Prize> prize = std::exchange(prize_, std::nullopt)) pay(*prize);
}
