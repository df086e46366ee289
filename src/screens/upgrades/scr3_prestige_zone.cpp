/*
 * Makes a card for each number from 1 to kCardCount and stacks them from the scroll offset down,
 * 80 units apart, which gives nine cards a content height of 720.
 */
#include "screens/upgrades/scr3_prestige_zone.h"

#include "screens/upgrades/scr3_p_card.h"

namespace {

constexpr int kCardStep = 80;
constexpr int kCardIndent = 2;

}  // namespace

void scr3_prestige_zone::add_rows() {
    for (int number = 1; number <= kCardCount; ++number)
        cards_.push_back(&add<scr3_p_card>({}, static_cast<Card>(number), on_purchase_));
    content_size = kCardCount * kCardStep;
}

void scr3_prestige_zone::repos() {
    double top = pos;
    for (scr3_p_card* card : cards_) {
        card->place({kCardIndent, top});
        top += kCardStep;
    }
}

void scr3_prestige_zone::refresh_texts() {
    for (scr3_p_card* card : cards_) card->refresh_text();
}
