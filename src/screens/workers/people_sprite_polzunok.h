#pragma once

#include "screens/common/screen.h"

/// The bar in a worker's row that fills up until the next dig.
class people_sprite_polzunok final : public Screen {
public:
    /// From 0 to 1. The bar stays empty for the first moment, so that the player sees it start over.
    void show_progress(double share);

private:
    void InitScreen() override;
    void repos(int n);

    Uni_image* polz = nullptr;
    runtime::Shape* polz_q = nullptr;
};
