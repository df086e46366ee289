/*
 * Builds its contents in the constructor, so refresh() works even before the screen is on the
 * stage.
 */
#include "screens/common/crystal_balance.h"

#include "core/q.h"
#include "model/prestige/l_prestige.h"

// The box ends at -247 + 244 = -3, which leaves 3 units before the picture.
CrystalBalance::CrystalBalance() : line_(add_text({.box = {-247, 0, 244, 30}, .size = 18, .align = Align::Right})) {
    add_image("perl_s");
}

void CrystalBalance::refresh() {
    line_.set_text(text(Text::CrystalBalance) + ' ' + q::get_string_many(L_prestige::crystals()));
}
