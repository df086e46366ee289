#pragma once

#include "model/counts.h"
#include "screens/common/screen.h"

/// A tile of the offline report: one metal, or the essences, and how much of it the workers dug.
class scr_new_gem_idle_item final : public Screen {
public:
    static constexpr int kEssences = kMetalCount + 1;

    /// A metal's number, or kEssences.
    explicit scr_new_gem_idle_item(int number) : nomer(number) {}

    /// Writes the amount, and hides the tile if there is none.
    void Draw_screen();

private:
    void InitScreen() override;

    int nomer;
    runtime::TextField* amount_ = nullptr;
};
