// The main of every test program. The game keeps its state in namespaces for the whole of a run, so a test that ran
// after another in the same process would start from where that one left the game. Each selected test therefore runs
// in a process of its own, forked before any test has run, whether the program is run whole, filtered or shuffled.
// A program asked for one test, as CTest asks, runs it in place.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

/// A glob with `*` and `?`, as test filters are written.
bool matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern.front() == '*') {
        for (std::size_t skipped = 0; skipped <= name.size(); ++skipped) {
            if (matches(pattern.substr(1), name.substr(skipped))) return true;
        }
        return false;
    }
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
    return matches(pattern.substr(1), name.substr(1));
}

bool matches_any(std::string_view patterns, std::string_view name) {
    while (true) {
        const std::size_t colon = patterns.find(':');
        if (matches(patterns.substr(0, colon), name)) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

/// Whether a filter of the form "positive:patterns-negative:patterns" lets the test through.
bool passes_filter(std::string_view filter, std::string_view name) {
    const std::size_t dash = filter.find('-');
    const std::string_view positive = filter.substr(0, dash);
    const std::string_view negative = dash == std::string_view::npos ? "" : filter.substr(dash + 1);
    return (positive.empty() || matches_any(positive, name)) && (negative.empty() || !matches_any(negative, name));
}

std::vector<std::string> selected_tests() {
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool with_disabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const testing::UnitTest& unit = *testing::UnitTest::GetInstance();
    std::vector<std::string> names;
    for (int suite_index = 0; suite_index < unit.total_test_suite_count(); ++suite_index) {
        const testing::TestSuite& suite = *unit.GetTestSuite(suite_index);
        for (int test_index = 0; test_index < suite.total_test_count(); ++test_index) {
            const std::string test = suite.GetTestInfo(test_index)->name();
            const std::string name = std::string(suite.name()) + "." + test;
            const bool disabled =
                std::string_view(suite.name()).starts_with("DISABLED_") || test.starts_with("DISABLED_");
            if ((with_disabled || !disabled) && passes_filter(filter, name)) names.push_back(name);
        }
    }
    return names;
}

void shuffle(std::vector<std::string>& names) {
    int seed = GTEST_FLAG_GET(random_seed);
    if (seed == 0) seed = static_cast<int>(Clock::now().time_since_epoch().count() % 99999) + 1;
    std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
    std::shuffle(names.begin(), names.end(), std::mt19937(static_cast<std::mt19937::result_type>(seed)));
}

struct Child {
    std::string name;
    std::FILE* output = nullptr;
    Clock::time_point start;
};

/// Forks a process that runs the one test, writing what it prints to `output`.
pid_t start(const std::string& name, std::FILE* output) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    dup2(fileno(output), STDOUT_FILENO);
    dup2(fileno(output), STDERR_FILENO);
    GTEST_FLAG_SET(filter, name);
    GTEST_FLAG_SET(shuffle, false);
    std::exit(RUN_ALL_TESTS());
}

std::string read_all(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    for (std::size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
    std::fclose(file);
    return text;
}

/// Prints one ended test: its name when it passed, everything it printed when it did not. True when it passed.
bool report(const Child& child, int status) {
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - child.start).count();
    const std::string output = read_all(child.output);
    const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (passed) {
        std::printf("[       OK ] %s (%lld ms)\n", child.name.c_str(), static_cast<long long>(took));
    } else {
        std::fputs(output.c_str(), stdout);
        if (WIFSIGNALED(status)) std::printf("The test was ended by signal %d.\n", WTERMSIG(status));
        std::printf("[  FAILED  ] %s (%lld ms)\n", child.name.c_str(), static_cast<long long>(took));
    }
    std::fflush(stdout);
    return passed;
}

int run_each_alone(std::vector<std::string> names) {
    if (GTEST_FLAG_GET(shuffle)) shuffle(names);
    std::printf("[==========] Running %zu tests, each in a process of its own.\n", names.size());
    const std::size_t most_at_once = std::max(1U, std::thread::hardware_concurrency());
    std::map<pid_t, Child> running;
    std::vector<std::string> failed;
    auto next = names.begin();
    while (next != names.end() || !running.empty()) {
        while (next != names.end() && running.size() < most_at_once) {
            Child child{.name = *next++, .output = std::tmpfile(), .start = Clock::now()};
            const pid_t pid = child.output != nullptr ? start(child.name, child.output) : -1;
            if (pid < 0) {
                std::perror(child.name.c_str());
                failed.push_back(child.name);
                continue;
            }
            running.emplace(pid, std::move(child));
        }
        int status = 0;
        const pid_t ended = waitpid(-1, &status, 0);
        const auto found = running.find(ended);
        if (found == running.end()) continue;
        if (!report(found->second, status)) failed.push_back(found->second.name);
        running.erase(found);
    }
    std::printf("[==========] %zu tests ran.\n[  PASSED  ] %zu tests.\n", names.size(), names.size() - failed.size());
    if (failed.empty()) return EXIT_SUCCESS;
    std::printf("[  FAILED  ] %zu tests, listed below:\n", failed.size());
    for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(color) == "auto" && isatty(STDOUT_FILENO) != 0) GTEST_FLAG_SET(color, "yes");
    std::vector<std::string> names = selected_tests();
    if (GTEST_FLAG_GET(list_tests) || names.size() <= 1) return RUN_ALL_TESTS();
    return run_each_alone(std::move(names));
}
