#pragma once

#include <string>

#include "runtime/display/container.h"
#include "runtime/display/shape.h"
#include "runtime/display/text_field.h"

/// A hint that fades in beside the pointer while it rests on a control. Controls get one only while
/// `Main::show_hint` is 1.
class TextTooltip final : public runtime::Container {
public:
    /// Names the stage on which tooltips appear.
    static void Init(runtime::Container& stage) { stageLink = &stage; }

    /// The hint lies this many pixels from the pointer.
    explicit TextTooltip(int dx = 0, int dy = 0);

    void Register(runtime::Interactive& target, const std::string& hint);

    runtime::Signal<> on_open;

private:
    void open(runtime::Interactive& target, const std::string& hint, runtime::Point pointer);
    void close();
    void follow(runtime::Point pointer);
    void showHint(const std::string& hint);

    /// Past these pixels the hint flips to the pointer's other side.
    static constexpr int stage_wid = 640;
    static constexpr int stage_hei = 480;
    static inline runtime::Container* stageLink = nullptr;

    runtime::Point delta_;
    runtime::Shape background_;
    runtime::TextField field_;
    runtime::Interactive* currentTarget = nullptr;
};

namespace Main {
/// The game's one tooltip.
inline TextTooltip* myTextTooltip = nullptr;
}  // namespace Main
