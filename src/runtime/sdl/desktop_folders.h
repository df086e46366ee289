#pragma once

#include <filesystem>
#include <string_view>

/// Where a Linux desktop keeps things, by the XDG conventions. All that a port to a phone has to replace.
namespace runtime::sdl::desktop_folders {

/// `$XDG_DATA_HOME/<app>`, else `~/.local/share/<app>`.
std::filesystem::path data(std::string_view app);

/// `XDG_DOCUMENTS_DIR` from the environment, else from `user-dirs.dirs`, else `~/Documents`.
std::filesystem::path documents();

}  // namespace runtime::sdl::desktop_folders
