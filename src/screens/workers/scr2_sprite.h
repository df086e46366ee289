#pragma once

#include "screens/common/screen.h"

class scr2_sprite final : public Screen {
public:
    void entfr() {}
    void repos() {}
    void reset() {}
    void refresh_earnings() {}
    void show_find(int, int, bool) {}
    void show_progres_all_worker_dig() {}
};
