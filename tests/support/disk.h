/*
 * Reads, writes and lists files for tests that look at the disk, and gives up root's rights where
 * a test depends on permissions.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string content_of(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), {}};
}

inline void put_file(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    // Replaces earlier content; the temporary stream closes at the end of the statement, so the
    // bytes are written out before the return.
    std::ofstream(file, std::ios::binary) << bytes;
}

inline std::vector<std::string> names_in(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // The order of a directory iterator is unspecified.
    std::sort(names.begin(), names.end());
    return names;
}

/// Permissions do not bind root, so a test of them hands `home` to an ordinary user and becomes that user for good.
inline void give_up_root(const std::filesystem::path& home) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return;
    bool done = chown(home.c_str(), kNobody, kNobody) == 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        // lchown changes a link itself and not what it points to.
        done = done && lchown(entry.path().c_str(), kNobody, kNobody) == 0;
    }
    // The group goes first, since after setuid the process may no longer change it.
    if (!done || setgid(kNobody) != 0 || setuid(kNobody) != 0) throw std::runtime_error("cannot give up root");
}
