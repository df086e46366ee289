#pragma once

#include <cstdio>
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

#include "runtime/files/background.h"

/// Runs `body` in a forked process, which sees the same folders but whose changes to the game's state end with it.
/// True when the body returned true.
inline bool in_child_process(const std::function<bool()>& body) {
    runtime::files::wait_for_writes();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        const bool passed = [&]() noexcept { return body(); }();
        runtime::files::wait_for_writes();
        std::fflush(nullptr);
        _exit(passed ? 0 : 1);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
