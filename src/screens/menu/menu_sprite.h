#pragma once

#include "screens/common/screen.h"

class menu_sprite final : public Screen {
public:
    void open() { set_visible(true); }
    void open_on_restart_panel() {}
    void enterframe() {}

private:
    void InitScreen() override {
        add_image("preloader_fon");
        add_button(
            {.look = kMenuButton, .at = {300, 400}, .label = Text::Play, .on_click = [this] { set_visible(false); }});
    }
};
