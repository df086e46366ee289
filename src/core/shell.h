#pragma once

#include <string_view>

#include "runtime/device.h"

/// The fields of the application shell that every layer reads: the clock, the switches and the screen's geometry.
/// Start-up and the frame step, which write them, are in app/.
namespace Main {

/// Wall-clock milliseconds, read once a frame.
inline double now_date_time = 0;
/// Frame counter; starts again after a million.
inline int tick_ef = 0;
/// 1 while the game is in the background.
inline int deact = 0;
/// 0 while the desktop scroll bar's thumb is held.
inline int mouse_up = 1;

/// 1 for the desktop layout: scroll bars, a credit line, no backup file.
inline int desk = 0;
inline int analytics_on = 1;
/// 1 turns tooltips on.
inline int show_hint = 0;
/// 1 for a store that allows no link to another game.
inline int it_apple = 0;
/// 1 for the desktop edition that recommends the mobile one.
inline int key_mobile_ad = 0;

/// Logs an analytics event, unless analytics are off.
void log_event(std::string_view name, const runtime::EventParameters& parameters = {});

/// The screen in device pixels.
inline int wid = 0;
inline int hei = 0;
/// Design units per device pixel.
inline double scale = 1;
/// Width of the layout in design units: 640 or 800.
inline int vid_width = 640;
/// Left edges, in device pixels, of the centred bands 640 and 800 units wide. Negative for one that overhangs.
inline int x640 = 0;
inline int x800 = 0;

inline constexpr int kNarrowBand = 640;
inline constexpr int kWideBand = 800;
inline constexpr int kCanvasHeight = 480;

/// Fits the canvas to `wid` and `hei`.
void Resize();

}  // namespace Main
