#pragma once

#include "screens/common/screen.h"

/// A clipped view onto rows that the player drags along one axis. The content follows the pointer within its bounds
/// and stays where it is let go.
///
/// A list builds its rows in add_rows(), and in repos() places each at its slot plus `pos` and sets `content_size`.
class DragList : public Screen {
public:
    enum class Axis { Down, Across };

    struct Settings {
        Axis axis = Axis::Down;
        /// The view, in design units.
        int width = 0;
        int height = 0;
        /// The opacity of a white wash behind the rows.
        double tint = 0;
        /// Of the area between rows that takes a press; 0 for the view's own.
        int hit_width = 0;
    };

    explicit DragList(const Settings& settings) : settings_(settings) {}
    ~DragList() override;

    /// Ends the drag of whichever list is held.
    static void release_all() { held = nullptr; }

    virtual void repos() = 0;
    /// Takes an offset and lays the rows out.
    void scroll_to(int offset);
    /// Tweens the offset. The list's owner lays it out on each frame meanwhile.
    void glide_to(int offset, double seconds);

    /// Whether the last press here has moved more than 10 pixels along the axis. A guarded row then ignores it.
    bool dragged() const { return mouse_mode_10px; }
    /// `action`, unless the press that asks for it ends a drag.
    Action guarded(Action action) const;

    int view_size() const { return settings_.axis == Axis::Down ? settings_.height : settings_.width; }
    /// The offset at which the content's end meets the view's. Above 0 while the content is the shorter.
    int end_offset() const { return view_size() - content_size; }

    /// The offset in design units: 0 at the start of the content, and negative further on.
    int pos = 0;
    /// Along the axis, in design units.
    int content_size = 0;

protected:
    virtual void add_rows() = 0;
    /// Brings `pos` within the content.
    void clamp_offset();
    void set_view_height(int height);

private:
    void InitScreen() final;
    void press(Point pointer);
    void move(Point pointer);
    double along_axis(Point pointer) const;

    static inline const DragList* held = nullptr;

    Settings settings_;
    runtime::Shape g_fon;
    bool mouse_mode_10px = false;
    /// Where the press fell: in device pixels of the view, and in design units of the content.
    double old_mouse_pos = 0;
    double grab_point_ = 0;
    int tick_ef_old = -1;
};
