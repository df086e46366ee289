#pragma once

#include <string_view>

#include "screens/common/screen.h"

/// A button that is green while the player has what it asks for, and red otherwise. Both faces say the same.
class OfferButton final : public Screen {
public:
    struct Settings {
        ButtonLook green;
        std::string_view red;
        Wording label;
        int label_size = 16;
        Action on_click;
        /// For a tap on the red face.
        Action on_refused;
    };

    explicit OfferButton(const Settings& settings);

    void set_affordable(bool affordable);
    void set_label(const Wording& label);

private:
    LabelledButton& red_;
    LabelledButton& green_;
};
