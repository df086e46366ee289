#pragma once

#include "screens/common/popup.h"

/// Lists what this version has changed, once, to a player whose save comes from an older one.
class Whatsnew final : public Popup {
public:
    void click_ok();

private:
    void InitScreen() override;
};
