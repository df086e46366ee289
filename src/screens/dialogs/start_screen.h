#pragma once

#include "screens/dialogs/logo_screen.h"

/// The studio's logo with "Loading" under it. The game is ready on its first frame, so start-up does not create one.
class start_screen final : public LogoScreen {
private:
    void InitScreen() override;
};
