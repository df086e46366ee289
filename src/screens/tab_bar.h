#pragma once

#include <array>
#include <functional>

#include "screens/common/screen.h"

enum class Tab { Mine, Workers, Upgrades, Sell, Runes };

/// The five tabs along the foot of the screen. On a wide screen they are wider and fill the 800-unit band.
class TabBar final : public Screen {
public:
    static constexpr int kTabCount = 5;

    explicit TabBar(std::function<void(Tab)> on_press) : on_press_(std::move(on_press)) {}

    /// Marks this tab, and no other, as the current one.
    void mark(Tab current);

private:
    void InitScreen() override;

    std::function<void(Tab)> on_press_;
    std::array<Uni_image*, kTabCount> markers_{};
};
