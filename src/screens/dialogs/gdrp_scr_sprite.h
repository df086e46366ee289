#pragma once

#include "screens/common/screen.h"

/// Asks the player to accept the advert provider's terms, and covers the game until they do. It speaks only English,
/// and no control opens it.
class gdrp_scr_sprite final : public Screen {
public:
    /// Open the terms of service and the privacy policy.
    static void button1_click();
    static void button2_click();
    /// Accepts both.
    void button3_click();

private:
    void InitScreen() override;
    void add_message();
    void add_buttons();
};
