#pragma once

#include "screens/dialogs/logo_screen.h"

/// The studio's logo, which stays for three seconds and then fades. The root scene hides it once it has.
/// Start-up does not create one.
class splash_screen final : public LogoScreen {
private:
    void InitScreen() override;
};
