#pragma once

#include "screens/common/screen.h"

/// What an empty list of runes shows: the pouch that they come in, and where to get one. Its origin is the middle of
/// its top edge.
class NoRunesHint final : public Screen {
    void InitScreen() override {
        add_image_in("halo", {-110, -25, 220, 150});
        add_image("rune_pouch", {-55, 0});
        add_text({.box = {-190, 112, 380, 70}, .text = Text::NoRunesYet, .size = 18, .color = colors::kDarkTimber});
    }
};
