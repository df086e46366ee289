#pragma once

#include "screens/common/screen.h"

/// An hourglass and the time left of a fusion or a take-out. It slides in from the left to stand in the place of the
/// green button that began the wait.
class WaitClock final : public Screen {
public:
    explicit WaitClock(double slide_pixels) : slide_pixels_(slide_pixels) {}

    /// Shows the clock. One that is shown already comes in again.
    void slide_in();
    void show_time_left(double ms);

private:
    void InitScreen() override;

    double slide_pixels_;
    /// In device pixels.
    double home_x_ = 0;
    runtime::TextField* time_left_ = nullptr;
};
