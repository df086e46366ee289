/*
 * Stacks two whole buttons in one place and shows one of them, so each face keeps its own click
 * action. red_ is declared first, hence built first, and lies under green_. Call set_affordable()
 * to hide one of them.
 */
#include "screens/common/offer_button.h"

OfferButton::OfferButton(const Settings& settings)
    : red_(add_button({
          .look = {.up = settings.red, .label_margin = settings.green.label_margin},
          .label = settings.label,
          .label_size = settings.label_size,
          .on_click = settings.on_refused,
      })),
      green_(add_button({
          .look = settings.green,
          .label = settings.label,
          .label_size = settings.label_size,
          .on_click = settings.on_click,
      })) {}

void OfferButton::set_affordable(bool affordable) {
    green_.set_visible(affordable);
    red_.set_visible(!affordable);
}

void OfferButton::set_label(const Wording& label) {
    // Both are written, since either may be shown next.
    green_.set_label(label);
    red_.set_label(label);
}
