#pragma once

#include "screens/common/screen.h"

/// How to play: a line on each of the first four tabs. It grows out of the help button's corner and shrinks back into
/// it, and is never hidden in any other way.
class help_scr_1 final : public Screen {
public:
    void open();
    void click_close();
    /// Starts a mail to the studio. No control calls it.
    static void click_write();

    /// The box that the tweens scale. It is as large as the open panel, which is therefore drawn at its true size.
    Rect local_bounds() const override;

private:
    void InitScreen() override;
    void add_rows();
    void tween_to(const Rect& box);
};
