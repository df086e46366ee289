#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/adverts.h"
#include "runtime/display/stage.h"
#include "runtime/display/text_field.h"
#include "runtime/sdl/camera.h"
#include "screens/common/style.h"
#include "screens/tab_bar.h"
#include "support/test_device.h"

/// The whole game on a test device, and a player's eyes and hands. Places and distances are design units of the
/// 640-unit band. Each gesture ends with one frame, so that the game has answered it.
///
/// The player sees what is drawn and lies under no veil, panel or button of another screen. Asking for something that
/// cannot be seen throws std::runtime_error.
class Player {
public:
    static constexpr double kFrameMs = 1000.0 / 60;
    /// Long enough for an autosave to fall within it.
    static constexpr double kAutosaveSeconds = 3;

    ~Player();

    /// Starts the game, on the title menu. `prepare` may set the model's fields and the switches first.
    void start(const std::function<void()>& prepare = {});
    /// Likewise, with how-to-play already read, and presses Play.
    void play(const std::function<void()>& prepare = {});

    void frames(int count);
    void wait(double seconds);
    /// The game is in the background for so long, and comes back.
    void go_away(double seconds);

    void tap(Point at);
    void tap(const runtime::DisplayObject& thing) { tap(centre_of(thing)); }
    /// Presses, moves in steps with a frame after each, and releases.
    void drag(Point from, Point by);
    void drag(const runtime::DisplayObject& thing, Point by) { drag(centre_of(thing), by); }
    void open_tab(Tab tab);
    /// The advert service reports an advert watched to its end.
    void watch_advert(Placement placement);

    /// Among those that can be seen, the `index`th text that reads exactly so, or picture or button of that name.
    runtime::TextField& label(const Wording& wording, int index = 0);
    runtime::DisplayObject& picture(std::string_view name, int index = 0);
    /// Whether any text that can be seen holds these words.
    bool sees(const Wording& wording);
    int count_pictures(std::string_view name);
    /// Every text that can be seen, bottom layer first.
    std::vector<std::string> texts();

    /// All that can be seen; and all that is drawn, covered or not. Bottom layer first.
    std::vector<runtime::DisplayObject*> in_sight();
    std::vector<runtime::DisplayObject*> drawn();
    Point centre_of(const runtime::DisplayObject& thing) const;
    static Point to_pixels(Point at);

    runtime::Stage& stage() { return stage_.value(); }
    runtime::sdl::Camera& camera();

    TestDevice device;

private:
    std::optional<runtime::Stage> stage_;
    std::unique_ptr<runtime::Container> game_;
    std::optional<runtime::sdl::Camera> camera_;
};
