#pragma once

#include <array>

/// How many there are of each thing. Metals, pickaxes, rune kinds and altars are numbered from 1, workers from 0.
inline constexpr int kMetalCount = 63;
inline constexpr int kPickaxeCount = 63;
inline constexpr int kRuneKindCount = 9;
inline constexpr int kAltarCount = 9;
inline constexpr int kMaxWorkers = 300;
/// A pickaxe finds a run of at most this many consecutive metals, which stand at positions 1 to 6.
inline constexpr int kPositionCount = 6;

/// Holds thing n at index n. Index 0 is not used.
template <typename T, int Count>
using Numbered = std::array<T, Count + 1>;

using MetalAmounts = Numbered<double, kMetalCount>;
