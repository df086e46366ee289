#include "screens/special_shop/details_fon_screen.h"

namespace {

constexpr Point kPictureAt{50, 24};
constexpr Rect kMount{kPictureAt.x - 3, kPictureAt.y - 3, Goods::kPictureWidth + 6, 126};

}  // namespace

void details_fon_screen::InitScreen() {
    add_veil();
    Screen& panel = add_panel();
    mount_ = &panel.add_hidden({});
    mount_->add_frame({.box = kMount, .fill = colors::kDarkTimber, .outline = colors::kOutline});
    picture_ = &panel.add_image({}, kPictureAt);
    text_1 = &panel.add_text({.box = {22, 148, 256, 62}, .text = Text::Details, .size = 17});
    add_foot_button(panel, kOk, [this] { click_ok(); });
}

void details_fon_screen::ask_about(Goods goods) {
    goods_ = goods;
    real_market_l::details_item = goods.nomer + 1;
}

void details_fon_screen::ef() {
    if (goods_.zone == Shelf::Bonuses) return;
    text_1->set_text(text(goods_.details()));
    mount_->set_visible(goods_.zone == Shelf::Location);
    picture_->new_preload_texture(goods_.picture());
    picture_->set_x(kPictureAt.x + goods_.picture_indent());
}

void details_fon_screen::click_ok() {
    real_market_l::details_item = 0;
    hide();
}
