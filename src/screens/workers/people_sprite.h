#pragma once

#include "model/special_shop/real_market_l.h"
#include "screens/common/screen.h"

class people_sprite_polzunok;

/// A row of the workers list. It shows a worker's name, pickaxe, earnings, progress and finds, with the button that
/// opens their pickaxe shop; or else one of the special shop's items that help the workers.
class people_sprite final : public Screen {
public:
    /// `on_upgrade` is given the worker's index.
    explicit people_sprite(std::function<void(int)> on_upgrade) : on_upgrade_(std::move(on_upgrade)) {}

    /// A worker's name is kept as "# 12:Name", as it is saved. The row writes the number as the pickaxe cards do,
    /// "#12", and sets the name after it as the language writes a label and its value: a blank after the colon, and in
    /// French a no-break space before it too.
    static std::string shown_name(const std::string& kept);

    bool is_worker() const { return nomer >= 0; }

    /// Redraws the row for its `nomer`.
    void enterf();
    void animation_gem(int metal, bool crit);
    void show_progres_this_worker_dig();

    /// The worker's index; or -1, -2 and -3 for the first, second and third item owned.
    int nomer = 0;

private:
    void InitScreen() override;
    void add_worker_face();
    void add_item_face();
    void show_worker();
    void show_item(Item item);

    std::function<void(int)> on_upgrade_;

    Screen* worker_face_ = nullptr;
    runtime::TextField* get_many_total = nullptr;
    runtime::TextField* kirka_text = nullptr;
    LabelledButton* button_up = nullptr;
    people_sprite_polzunok* polz = nullptr;

    Screen* item_face_ = nullptr;
    runtime::TextField* discription_text = nullptr;

    /// Both faces share these.
    Uni_image* kirka_img = nullptr;
    runtime::TextField* text_name = nullptr;

    Uni_image* gem_get = nullptr;
    Uni_image* crit_get = nullptr;
};
