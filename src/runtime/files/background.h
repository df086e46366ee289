#pragma once

#include <filesystem>
#include <functional>

/// Keeps the wait for the disk off the frame. Writes run in turn on a thread that lives only while there are any,
/// and the process does not exit before they are done. Both functions are for the game's own thread.
namespace runtime::files {

/// What a finished write still has to do on the game's thread, such as tracing a failure. May be empty.
/// It runs inside the next call of either function below.
using Aftermath = std::function<void()>;

/// Queues `write`, which must not throw. If an earlier write of the same file has not begun, this one takes its
/// place, so a slow disk builds no backlog.
void write_in_background(const std::filesystem::path& file, std::function<Aftermath()> write);

void wait_for_writes();

}  // namespace runtime::files
