/*
 * Runs the registered tours one after another and turns their results into an exit status. The
 * arguments are read once into Options, and each tour whose name matches is walked by a fresh
 * Visitor in a child process. Only success or failure comes back from the child, so the parent
 * does no more than count the failed tours and name them.
 */
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string_view>

#include "app/screen_size.h"
#include "gallery.h"
#include "support/process.h"

namespace {

constexpr const char* kUsage = "usage: oreholm_gallery <folder> [WxH] [language] [--only=<start of a tour's name>]\n";
constexpr std::string_view kOnly = "--only=";

struct Options {
    std::filesystem::path folder;
    runtime::Size screen{1280, 720};
    std::string language = "en";
    std::string only;
};

// The folder must come first; the rest may stand in any order, and a repeated option overrides the
// earlier one. Two characters are taken as a language, so "de" passes while "deu" refuses the
// whole command line.
std::optional<Options> parse(const std::vector<std::string_view>& arguments) {
    if (arguments.empty() || arguments.front().starts_with('-')) return std::nullopt;
    Options options{.folder = arguments.front()};
    for (const std::string_view argument : std::span(arguments).subspan(1)) {
        if (const auto size = parse_screen_size(argument)) {
            options.screen = *size;
        } else if (argument.starts_with(kOnly)) {
            options.only = argument.substr(kOnly.size());
        } else if (argument.size() == 2) {
            options.language = argument;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

bool take(const gallery::Tour& tour, const Options& options) {
    gallery::Visitor visitor(options.folder);
    visitor.device.screen = options.screen;
    visitor.device.languages = {options.language};
    visitor.device.system_language = options.language;
    // Whatever exception the walk throws ends here as a plain false, with its reason on stderr
    // beside the tour's name.
    try {
        tour.walk(visitor);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", tour.name.c_str(), error.what());
        return false;
    }
    return visitor.content();
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parse({argv + 1, argv + argc});
    std::error_code error;
    if (options) std::filesystem::create_directories(options->folder, error);
    if (!options || error) {
        std::fputs(kUsage, stderr);
        return EXIT_FAILURE;
    }

    int taken = 0;
    int failed = 0;
    for (const gallery::Tour& tour : gallery::Tours::all()) {
        // Without --only the prefix is empty, and every name starts with an empty prefix.
        if (!tour.name.starts_with(options->only)) continue;
        ++taken;
        // Tours write to the game's static state, and a child process keeps those changes from the
        // tours that follow.
        if (in_child_process([&] { return take(tour, *options); })) continue;
        std::fprintf(stderr, "the tour \"%s\" failed\n", tour.name.c_str());
        ++failed;
    }
    std::printf("%d of %d tours found no fault; the pictures are in %s\n", taken - failed, taken,
                options->folder.c_str());
    // A prefix that matches no tour also counts as failure, so a mistyped --only does not pass for
    // success.
    return failed == 0 && taken > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
