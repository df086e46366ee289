// Run as a whole program, these tests go through the runner, which starts them together, each in a process of its
// own: every one but the first starts while the others run.

#include <array>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include <gmock/gmock.h>

namespace {

/// The files open in this process that have no name in any folder, as a test's output and the record of its result.
std::set<std::string> nameless_files_open() {
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = std::filesystem::read_symlink(entry.path(), error);
        if (!error && target.ends_with(" (deleted)")) files.insert(target);
    }
    return files;
}

std::string output_of(const char* command) {
    std::string output;
    std::FILE* pipe = popen(command, "r");
    if (pipe == nullptr) return "cannot run: " + std::string(command);
    std::array<char, 4096> buffer{};
    for (std::size_t got = 0; (got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) {
        output.append(buffer.data(), got);
    }
    pclose(pipe);
    return output;
}

class TestProcess : public testing::TestWithParam<int> {};

TEST_P(TestProcess, HoldsOnlyItsOwnFilesAndPassesThemOnToNoProgram) {
    EXPECT_LE(nameless_files_open().size(), 2U) << "its output and its result, and no other test's";
    EXPECT_THAT(output_of("ls -l /proc/self/fd 2>/dev/null"), testing::Not(testing::HasSubstr("(deleted)")));
}

INSTANTIATE_TEST_SUITE_P(ThreeAtOnce, TestProcess, testing::Range(0, 3));

}  // namespace
