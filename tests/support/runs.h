#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "support/process.h"

/// One run of the game in a process of its own. A test of a restart makes two of these and starts no game itself.
inline void one_run(const std::function<void()>& body) {
    EXPECT_TRUE(in_child_process([&] {
        body();
        return !::testing::Test::HasFailure();
    })) << "a run of the game failed or crashed";
}
