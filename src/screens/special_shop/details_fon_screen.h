#pragma once

#include "screens/common/popup.h"
#include "screens/special_shop/goods.h"

/// Tells what something in the special shop does. The root scene shows it for as long as
/// `real_market_l::details_item` asks for it.
class details_fon_screen final : public Popup {
public:
    /// The popup comes up with the next frame.
    void ask_about(Goods goods);
    void ef();

private:
    void InitScreen() override;
    void click_ok();

    Goods goods_;
    /// Only a view of a location fills its rectangle, and so needs an edge.
    Screen* mount_ = nullptr;
    Uni_image* picture_ = nullptr;
    runtime::TextField* text_1 = nullptr;
};
