#pragma once

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A program that the test has started. It is killed, if need be, when this goes.
class Program {
public:
    /// Its standard output and error go to `log`.
    Program(const std::vector<std::string>& command, const std::filesystem::path& log);
    Program(const Program&) = delete;
    ~Program() { end(SIGKILL); }

    /// The exit status, or -1 when a signal ended it.
    int wait();
    int end(int signal);

private:
    pid_t pid_;
};

/// A virtual display of 800 x 480 with no window manager, which every program started from now on will use.
class Desktop {
public:
    explicit Desktop(const std::filesystem::path& folder);
    ~Desktop() { server_.end(SIGTERM); }

    void xdotool(std::vector<std::string> arguments) const;
    void click(int x, int y, int times = 1) const;
    /// 0xRRGGBB.
    std::uint32_t pixel(int x, int y) const;

private:
    std::filesystem::path folder_;
    Program server_;
};

/// Waits for the condition, up to a minute.
bool eventually(const std::function<bool()>& condition);
