/*
 * Plays the game the way a person would: starts it on a stage, lets time pass frame by frame,
 * sends pointer events and finds things by what can be seen. Points are in the player's units and
 * are turned into device pixels just before they reach the stage. Searches go from drawn(), which
 * lists what leaves marks on the screen, through in_sight(), which drops what is covered, to
 * label(), picture() and the other queries. start() or play() has to come first, since the rest
 * works on the stage they create.
 */
#include "support/player.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "app/application.h"
#include "core/shell.h"
#include "model/model.h"
#include "runtime/files/background.h"
#include "screens/common/pictures.h"

using runtime::Container;
using runtime::DisplayObject;
using runtime::TextField;

namespace {

constexpr int kDragSteps = 5;

/// Where the thing shows: for a text, its lines and not its whole field.
Rect marks_of(const DisplayObject& thing) {
    const auto* field = dynamic_cast<const TextField*>(&thing);
    Rect marks = field != nullptr ? thing.to_stage().apply(field->text_bounds()) : thing.stage_bounds();
    // The clip of each container above cuts the area down, so a row scrolled out of its list ends
    // up empty. The thing must be on a stage.
    for (const Container* above = thing.parent(); above != nullptr; above = above->parent()) {
        if (above->clip()) marks = marks.intersection(above->to_stage().apply(*above->clip()));
    }
    return marks.intersection(Rect::of(thing.stage()->size()));
}

/// Depth first, which is the order of drawing.
void walk(DisplayObject& thing, const std::function<bool(DisplayObject&)>& enter) {
    // A refusal also skips everything inside the thing.
    if (!enter(thing)) return;
    if (const auto* container = dynamic_cast<const Container*>(&thing)) {
        for (DisplayObject* child : container->children()) walk(*child, enter);
    }
}

/// Whether the pointer's target is the thing's own screen or one of its controls, and so no cover over it.
bool belongs_with(const DisplayObject& target, const DisplayObject& thing) {
    const Container* home = thing.parent();
    if (&target == home) return true;
    // Half the canvas height, turned into pixels. A larger target, such as a veil over the whole
    // screen, counts as a cover even when it has the same parent.
    const bool small = target.stage_bounds().height < Main::kCanvasHeight / Main::scale / 2;
    const Container* owner = target.parent();
    return small && owner != nullptr &&
           (owner == home || (dynamic_cast<const LabelledButton*>(owner) != nullptr && owner->parent() == home));
}

}  // namespace

// Lets file writes in the background finish before the game and its stage are taken down.
Player::~Player() {
    runtime::files::wait_for_writes();
}

void Player::start(const std::function<void()>& prepare) {
    stage_.emplace(device.screen);
    game_ = Main::init(stage(), prepare);
    frames(1);
}

void Player::play(const std::function<void()>& prepare) {
    start([&] {
        // Set before the caller's own step, which can therefore turn the help on again.
        model::show_help_first = 0;
        if (prepare) prepare();
    });
    tap(label(Text::Play));
}

void Player::frames(int count) {
    for (int i = 0; i < count; ++i) {
        // Time moves before the frame, so the frame already sees the new clock.
        device.pass(kFrameMs);
        stage().frame();
    }
}

void Player::wait(double seconds) {
    // Sixty frames to a second, rounded up: 0.3 seconds is 18 frames and 0.01 still makes one.
    frames(runtime::to_int(std::ceil(seconds * 60)));
}

void Player::go_away(double seconds) {
    stage().on_deactivate.emit();
    // The time passes in one leap without frames, between the two events, as for a game in the
    // background.
    device.pass(seconds * 1000);
    stage().on_activate.emit();
    frames(1);
}

// With x640 at 100 and a scale of 0.5, the point 400, 200 becomes the pixel 900, 400.
Point Player::to_pixels(Point at) {
    return {Main::x640 + at.x / Main::scale, at.y / Main::scale};
}

Point Player::centre_of(const DisplayObject& thing) const {
    // The centre of the part that shows, so a tap on a half-clipped thing still lands on it.
    const Point pixels = marks_of(thing).centre();
    return {(pixels.x - Main::x640) * Main::scale, pixels.y * Main::scale};
}

void Player::tap(Point at) {
    stage().pointer_move(to_pixels(at));
    stage().pointer_down(to_pixels(at));
    stage().pointer_up(to_pixels(at));
    // One frame for the game to act on the tap before the test looks again.
    frames(1);
}

void Player::drag(Point from, Point by) {
    stage().pointer_move(to_pixels(from));
    stage().pointer_down(to_pixels(from));
    for (int step = 1; step <= kDragSteps; ++step) {
        // Measured from the start and not added up, so the last step lands exactly on the end: 240
        // units go as 48, 96, 144, 192, 240.
        stage().pointer_move(to_pixels(from + Point{by.x * step / kDragSteps, by.y * step / kDragSteps}));
        frames(1);
    }
    stage().pointer_up(to_pixels(from + by));
    frames(1);
}

void Player::watch_advert(Placement placement) {
    // The placement is set first, since the reward that follows is granted without an advert being
    // shown.
    Main::place_ad = placement;
    Main::onRewardGranted();
    frames(1);
}

void Player::open_tab(Tab tab) {
    // The tabs count from 0 and their pictures from 1.
    tap(picture(pictures::numbered("down_button_", static_cast<int>(tab) + 1)));
}

std::vector<DisplayObject*> Player::drawn() {
    std::vector<DisplayObject*> things;
    walk(stage(), [&](DisplayObject& thing) {
        // Returning false leaves out the children of a hidden thing as well.
        if (!thing.visible() || thing.alpha() <= 0 || thing.scale_x() <= 0 || thing.scale_y() <= 0) return false;
        // A named picture without a size is kept although it marks nothing, so that searches by
        // name still find it.
        const bool empty_picture = !thing.name.empty() && thing.local_bounds().empty();
        if (dynamic_cast<Container*>(&thing) == nullptr && (empty_picture || !marks_of(thing).empty()))
            things.push_back(&thing);
        return true;
    });
    return things;
}

std::vector<DisplayObject*> Player::in_sight() {
    std::unordered_map<const DisplayObject*, std::size_t> depth;
    walk(stage(), [&](DisplayObject& thing) {
        // Numbers things in the order of drawing, so of two things the one with the higher number
        // lies on top.
        depth.emplace(&thing, depth.size());
        return thing.visible();
    });
    std::vector<DisplayObject*> things = drawn();
    std::erase_if(things, [&](const DisplayObject* thing) {
        // Only the centre is tried: a thing covered at its edges still counts as in sight, and one
        // covered just at its middle does not.
        const DisplayObject* target = stage().target_at(marks_of(*thing).centre());
        return target != nullptr && depth[target] > depth[thing] && !belongs_with(*target, *thing);
    });
    return things;
}

TextField& Player::label(const Wording& wording, int index) {
    for (DisplayObject* thing : in_sight()) {
        auto* field = dynamic_cast<TextField*>(thing);
        // The whole text must match, unlike in sees(). The index goes down only on a match, so 0
        // means the first match in drawing order.
        if (field != nullptr && field->text() == wording.value && index-- == 0) return *field;
    }
    std::string seen;
    for (const std::string& words : texts()) seen += " [" + words + "]";
    std::string complaint = "cannot see the text [" + wording.value + "] among" + seen;
    // Carriage returns in the texts would garble the message on a terminal.
    std::replace(complaint.begin(), complaint.end(), '\r', '/');
    throw std::runtime_error(complaint);
}

DisplayObject& Player::picture(std::string_view name, int index) {
    for (DisplayObject* thing : in_sight()) {
        if (thing->name == name && index-- == 0) return *thing;
    }
    // Throwing ends the test at the missing picture; count_pictures() is the way to ask whether
    // one is there.
    throw std::runtime_error("cannot see the picture " + std::string(name));
}

bool Player::sees(const Wording& wording) {
    const std::vector<std::string> all = texts();
    return std::any_of(all.begin(), all.end(),
                       [&](const std::string& words) { return words.find(wording.value) != std::string::npos; });
}

int Player::count_pictures(std::string_view name) {
    const std::vector<DisplayObject*> things = in_sight();
    return static_cast<int>(
        std::count_if(things.begin(), things.end(), [&](const DisplayObject* thing) { return thing->name == name; }));
}

std::vector<std::string> Player::texts() {
    std::vector<std::string> all;
    for (const DisplayObject* thing : in_sight()) {
        if (const auto* field = dynamic_cast<const TextField*>(thing)) all.push_back(field->text());
    }
    return all;
}

runtime::sdl::Camera& Player::camera() {
    // Built at the first request and then kept, so a test that reads no pixels does without one.
    return camera_ ? *camera_ : camera_.emplace(stage());
}
