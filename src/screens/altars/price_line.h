#pragma once

#include <string>

#include "screens/common/screen.h"

/// One currency of an altar's price: its picture, the amount asked and the amount held, on green or on red.
class PriceLine final : public Screen {
public:
    struct Amounts {
        std::string picture;
        double price;
        double held;
        bool is_short;
    };

    void show(const Amounts& amounts);
    /// Swings from side to side. A shake that is under way starts again from where it is.
    void shake();

private:
    void InitScreen() override;

    /// In device pixels.
    double home_x_ = 0;
    Uni_image* backing_ = nullptr;
    Uni_image* picture_ = nullptr;
    runtime::TextField* price_ = nullptr;
    runtime::TextField* held_ = nullptr;
};
