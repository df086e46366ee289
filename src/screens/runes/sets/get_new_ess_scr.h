#pragma once

#include <array>
#include <vector>

#include "model/runes/rune_table.h"
#include "screens/common/screen.h"

/// What a bought set held. The runes fly out of the pouch, which fades where it stood in the shop, and the player may
/// buy the same set again while crystals last.
class get_new_ess_scr final : public Screen {
public:
    /// `on_bought` runs after each purchase.
    explicit get_new_ess_scr(Action on_bought) : on_bought_(std::move(on_bought)) {}

    /// Buys the set and shows its runes, which start from `pouch`.
    void buy(int set, Point pouch);

private:
    void InitScreen() override;
    void add_runes();
    void add_foot();
    void again_click() { generate_new_ess(); }
    void button_close_clicl() { set_visible(false); }
    void generate_new_ess();
    void fade_pouch();
    void fly_out(const std::vector<int>& kinds);

    Action on_bought_;
    int kard = 1;
    /// In device pixels.
    Point start_;
    std::array<Uni_image*, rune_table::kSets.back().runes> array_img_ess{};
    Uni_image* qu_ess_img = nullptr;
    LabelledButton* button_buy_again = nullptr;
    runtime::TextField* text_you_have_perl = nullptr;
};
