#pragma once

#include "screens/common/popup.h"

/// The studio's wordmark on orange, over the whole screen. While it is visible no tap reaches the game.
class LogoScreen : public Popup {
protected:
    void InitScreen() override;
};
