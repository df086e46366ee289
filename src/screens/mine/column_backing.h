#pragma once

#include "screens/common/screen.h"

/// What lies behind the metals column: a shade through which the mine still shows, in a thin timber frame.
/// Taps pass through it.
class ColumnBacking final : public Screen {
public:
    /// In design units.
    explicit ColumnBacking(int height) : height_(height) {}

private:
    void InitScreen() override;
    void add_rim(int inset, int thickness, Color color);

    int height_;
};
