/*
 * Shows the result of each tap as a text, with pictures for a find, that rises for a second and
 * then fades for half a second. The slots are built once and start out transparent; a tap takes
 * the next one, refills it and starts its movement afresh. Finds and empty digs share one running
 * index but wrap it at different lengths.
 */
#include "screens/mine/floating_finds.h"

#include "core/q.h"
#include "model/dice.h"
#include "runtime/display/tween.h"
#include "screens/common/pictures.h"

namespace tween = runtime::tween;
using runtime::DisplayObject;

namespace {

constexpr double kLeftmostSpot = 280;
constexpr double kSpotSpread = 200;
constexpr double kStartY = 200;
constexpr double kEndY = 100;
constexpr double kRiseSeconds = 1;
constexpr double kFadeSeconds = 0.5;

/// From the spot.
constexpr Point kAmountOffset{-150, 0};
constexpr Point kMetalOffset{32, 0};
constexpr Point kCriticalOffset{82, 10};

Point draw_spot() {
    return {dice::from(kLeftmostSpot, kSpotSpread), kStartY};
}

void put_out(DisplayObject& thing) {
    // A tween still running would go on changing the alpha, so it is stopped first.
    tween::stop(thing);
    thing.set_alpha(0);
}

void float_up(DisplayObject& thing, Point from) {
    tween::stop(thing);
    thing.set_alpha(1);
    thing.set_position(q::r(from.x), q::r(from.y));
    // The end height is fixed, not measured from the start: the amount rises from 200 to 100,
    // while the critical mark starts at 210 and covers 110 in the same second.
    tween::to(thing, kRiseSeconds, {.y = q::r(kEndY)});
    tween::to(thing, kFadeSeconds, {.alpha = 0, .delay = kRiseSeconds});
}

}  // namespace

void FloatingFinds::InitScreen() {
    takes_pointer = false;
    // Under all the amounts, so that no picture hides one.
    Screen& finds = add({});
    for (Slot& slot : slots_) {
        slot.amount = &add_text(
            {.box = {0, 0, 170, 50}, .size = 26, .color = colors::kWhite, .align = Align::Right, .outlined = true});
        slot.find = &finds.add({});
        slot.find->add_image("find_flash", {-13, -13});
        slot.metal = &slot.find->add_image(pictures::metal(1));
        slot.critical = &finds.add_image("crit");
        put_out(*slot.amount);
        put_out(*slot.find);
        put_out(slot.critical->g());
    }
}

FloatingFinds::Slot& FloatingFinds::take_slot(int ring) {
    // Hands out the current index and stores its successor. With a ring of 8, index 7 is followed
    // by 0; index 9, reached through empty digs, is still used once and is followed by (9 + 1) % 8
    // = 2.
    return slots_[std::exchange(nomer_of_array, (nomer_of_array + 1) % ring)];
}

void FloatingFinds::show_find(int metal, double amount, bool critical) {
    const Slot& slot = take_slot(kSlotsForFinds);
    const Point spot = draw_spot();
    slot.amount->set_text("+" + q::get_string_many(amount));
    slot.metal->new_preload_texture(pictures::metal(metal));
    float_up(*slot.amount, spot + kAmountOffset);
    float_up(*slot.find, spot + kMetalOffset);
    // The slot may still carry the critical mark of an earlier find, which would otherwise float
    // beside an ordinary one.
    put_out(slot.critical->g());
    if (critical) float_up(slot.critical->g(), spot + kCriticalOffset);
}

void FloatingFinds::show_empty_dig() {
    const Slot& slot = take_slot(kSlots);
    slot.amount->set_text(text(Text::EmptyDig));
    float_up(*slot.amount, draw_spot() + kAmountOffset);
}
