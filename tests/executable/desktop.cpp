/*
 * Starts programs for the tests and gives them a private X display to be clicked on and looked at.
 * `Desktop` runs Xvfb as a `Program`, waits until it reports its display number and exports that
 * as DISPLAY, so programs started afterwards inherit it. Input goes through one xdotool process
 * per call; pixels are read straight from the server's screen file.
 */
#include "executable/desktop.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include "support/disk.h"

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

}  // namespace

Program::Program(const std::vector<std::string>& command, const std::filesystem::path& log) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // This must follow the opening of the log: standard error copies whatever standard output is
    // at that point.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    // A shell starts background jobs with SIGINT ignored, and the program would inherit that.
    std::signal(SIGINT, SIG_DFL);
    const int error = posix_spawnp(&pid_, words[0], &files, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("cannot start " + command[0]);
}

int Program::wait() {
    int status = 0;
    // The id is cleared before the wait, so a second call returns -1 instead of waiting for a
    // process already collected.
    if (pid_ == 0 || waitpid(std::exchange(pid_, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Program::end(int signal) {
    // A `kill` with id 0 would signal the test's own process group.
    if (pid_ != 0) kill(pid_, signal);
    return wait();
}

Desktop::Desktop(const std::filesystem::path& folder)
    : folder_(folder),
      server_(
          {"sh", "-c", R"(exec Xvfb -displayfd 3 -noreset -fbdir "$0" -screen 0 800x480x24 3>"$0/display")", folder},
          folder / "server.log") {
    // The newline shows that the whole number has been written.
    if (!eventually([&] { return content_of(folder / "display").ends_with('\n'); })) {
        throw std::runtime_error("Xvfb did not start: " + content_of(folder / "server.log"));
    }
    setenv("DISPLAY", (":" + std::to_string(std::stoi(content_of(folder / "display")))).c_str(), 1);
}

void Desktop::xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    if (Program(arguments, folder_ / "xdotool.log").wait() != 0)
        throw std::runtime_error(content_of(folder_ / "xdotool.log"));
}

void Desktop::click(int x, int y, int times) const {
    xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "--repeat", std::to_string(times), "--delay",
             "30", "1"});
}

std::uint32_t Desktop::pixel(int x, int y) const {
    // The server keeps its screen in a file that ends with the pixels.
    std::ifstream screen(folder_ / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end at 4 bytes a pixel: the last pixel, (799, 479), is at -4.
    screen.seekg(4 * (y * kWidth + x - kWidth * kHeight), std::ios::end);
    std::uint32_t value = 0;
    screen.read(reinterpret_cast<char*>(&value), sizeof value);
    return value & 0xFFFFFF;
}

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition may run many times, so any action inside it is repeated too.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}
