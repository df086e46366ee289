#pragma once

#include <functional>
#include <memory>

#include "runtime/device.h"
#include "runtime/display/stage.h"

/// The application shell. It starts the game in one fixed order, drives the model from the stage's frames, stops the
/// economy while the game is in the background, and pays the rewards of adverts.
namespace Main {

/// Starts the game on the stage, once in a process. The game lasts as long as the object returned.
/// `before_scene` runs when the save is loaded and no screen is built yet: the moment to change a switch.
std::unique_ptr<runtime::Container> init(runtime::Stage& stage, const std::function<void()>& before_scene = {});

/// The shell's part of a frame: the clock, time away, the workers, the market and the autosave.
void onEnterFrame();

/// As the run ends, by Esc or a request to close: saves once more, so that the last moments of play are kept too.
void onExit();

/// Whether the screen may turn this way.
bool onStageOrientationChange(runtime::Orientation orientation);

/// For an advert service to call. A granted advert pays what `place_ad` names.
void onRewardGranted();
void onRewardDeclined();
void onRewardUnavailable();

}  // namespace Main
