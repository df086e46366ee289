#pragma once

#include <functional>
#include <string_view>

#include "widgets/tap_area.h"
#include "widgets/uni_button.h"

/// The scroll bar beside a list in the desktop layout: two arrows, a track and a thumb.
/// It lays itself out when it first comes onto the stage, and only while `Main::desk` is 1.
class Uni_scroll final : public runtime::Container {
public:
    struct Settings {
        /// Device pixels.
        int height = 0;
        /// Ends the name of each of the bar's pictures: "" or "2".
        std::string_view look;
        /// How far the list can scroll, and where it stands (0 or less), in design units.
        int range = 0;
        int offset = 0;
        /// Tells the list to take an offset.
        std::function<void(int)> scroll_to;
        int min_h_polz = 20;
    };

    explicit Uni_scroll(Settings settings);

    /// Rebuilds the thumb for `real_height_big`, and hides the bar while the list is shorter than its view.
    void repaint_polz();
    /// Moves the thumb to the list's offset.
    void repos(int pos_y);

    const runtime::DisplayObject& thumb() const { return main_polz_; }

    /// How far the list can scroll, in design units.
    int real_height_big;

private:
    /// A picture cut to any length: its top rows, then its bottom rows.
    class Strip final : public runtime::Container {
    public:
        explicit Strip(std::string_view picture);
        void set_length(int pixels);

    private:
        runtime::Container top_half_;
        runtime::Container bottom_half_;
        runtime::Bitmap top_;
        runtime::Bitmap bottom_;
    };

    void added_to_stage() override;
    void scroll_to(double offset);
    void drag(runtime::Point pointer);
    int track_top() const;
    int thumb_travel() const { return height_fon_ - thumb_height_; }

    Settings settings_;
    Uni_button button_up_;
    Uni_button button_down_;
    int height_fon_;
    Strip bg_fon_;
    Strip main_polz_;
    TapArea mouse_hint_;
    int thumb_height_ = 0;
    bool dragging_ = false;
};
