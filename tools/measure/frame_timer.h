/*
 * Times repeated calls of a drawing function and returns the median in milliseconds, which a few
 * slow frames hardly shift.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

inline double median_frame_ms(int frames, const std::function<void()>& draw) {
    std::vector<double> times;
    /* At least one frame is drawn, even for zero or less, so the list is never empty below. */
    for (int i = 0; i < std::max(frames, 1); ++i) {
        const auto start = std::chrono::steady_clock::now();
        draw();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    /* With an even count this is the upper of the middle two: of 100 times, the 51st. */
    return times[times.size() / 2];
}
