#pragma once

#include <functional>

#include "screens/common/screen.h"
#include "screens/special_shop/goods.h"

/// One tile of the special shop: a picture, a Details button, and a button that buys the thing or, for a mine that
/// the player owns, moves there.
class rm_zone_item final : public Screen {
public:
    /// Called when the player wants something that is for sale and not yet owned.
    using OnWanted = std::function<void(Goods)>;

    rm_zone_item(Goods goods, OnWanted on_wanted) : goods_(goods), on_wanted_(std::move(on_wanted)) {}

    void Draw_screen();

private:
    void InitScreen() override;
    void add_picture();
    void add_buttons();
    void ckicl_buy();
    void details_info_scr() const;

    Goods goods_;
    OnWanted on_wanted_;
    Uni_image* selected_img = nullptr;
    LabelledButton* but_2 = nullptr;
    Uni_image* money_img = nullptr;
};
