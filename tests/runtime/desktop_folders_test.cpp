/*
 * Checks the order in which the data and documents folders are looked up: environment variable,
 * then user-dirs.dirs, then a default under HOME. The test moves through the sources in turn, with
 * a temporary device's home as HOME.
 */
#include "runtime/sdl/desktop_folders.h"

#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "support/test_device.h"

namespace {

namespace folders = runtime::sdl::desktop_folders;

TEST(DesktopFolders, FollowTheEnvironmentThenTheUsersListThenTheDefaults) {
    const TestDevice device;
    setenv("HOME", device.home.c_str(), 1);
    // A relative path is ignored here, so the default .local/share is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_DOCUMENTS_DIR");
    EXPECT_EQ(folders::data("game"), device.home / ".local/share/game");
    EXPECT_EQ(folders::documents(), device.home / "Documents");

    std::filesystem::create_directory(device.home / ".config");
    // The commented-out entry must be skipped, $HOME expanded and the space in the name kept.
    std::ofstream(device.home / ".config/user-dirs.dirs") << "# XDG_DOCUMENTS_DIR=\"/not/this\"\n"
                                                             "XDG_DOCUMENTS_DIR=\"$HOME/Meine Dokumente\"\n"
                                                             "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    EXPECT_EQ(folders::documents(), device.home / "Meine Dokumente");

    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("XDG_DOCUMENTS_DIR", "/papers", 1);
    EXPECT_EQ(folders::data("game"), "/data/game");
    EXPECT_EQ(folders::documents(), "/papers");
}

}  // namespace
