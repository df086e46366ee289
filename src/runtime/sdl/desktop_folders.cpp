/*
 * Finds the data and documents folders, going from environment variables over the user's settings
 * file to fixed names under the home folder. It only puts paths together and creates no folder.
 */
#include "runtime/sdl/desktop_folders.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include <pwd.h>
#include <unistd.h>

namespace runtime::sdl::desktop_folders {
namespace {

using std::filesystem::path;

/// The conventions have a relative path ignored.
std::optional<path> folder_in(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || value[0] != '/') return std::nullopt;
    return value;
}

path home() {
    if (const auto folder = folder_in("HOME")) return *folder;
    // Without a usable HOME the user database is asked, and failing that the current folder
    // serves.
    const passwd* user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

/// From a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente". The last such line holds.
std::optional<path> listed_documents() {
    constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(folder_in("XDG_CONFIG_HOME").value_or(home() / ".config") / "user-dirs.dirs");
    std::optional<path> folder;
    // std::ws skips blanks before the key, and empty lines with them. A file that cannot be opened
    // ends the loop at once.
    for (std::string line; std::getline(file >> std::ws, line);) {
        if (!line.starts_with(kKey)) continue;
        std::string value;
        std::istringstream(line.substr(kKey.size())) >> std::quoted(value);
        // With a home of /home/me, "$HOME/Dokumente" becomes /home/me/Dokumente.
        if (value.starts_with(kHome)) value.replace(0, kHome.size(), home().string());
        if (value.starts_with('/')) folder = value;
    }
    return folder;
}

}  // namespace

path data(std::string_view app) {
    return folder_in("XDG_DATA_HOME").value_or(home() / ".local/share") / app;
}

path documents() {
    if (const auto folder = folder_in("XDG_DOCUMENTS_DIR")) return *folder;
    return listed_documents().value_or(home() / "Documents");
}

}  // namespace runtime::sdl::desktop_folders
