#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/games.h"
#include "support/player.h"

/// The gallery reaches each screen as a player would, takes its picture and checks what is written on it.
namespace gallery {

class Visitor : public Player {
public:
    explicit Visitor(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Writes <name>.png, and complains of each text that is cut off, lacks a glyph or is badly joined to its number,
    /// and of each unknown picture.
    void shoot(const std::string& name);
    bool content() const { return content_; }

private:
    void complain(const std::string& screen, const std::string& fault, std::string subject);

    std::filesystem::path folder_;
    bool content_ = true;
};

/// One run of the game, in a process of its own. It begins with play() or start().
struct Tour {
    std::string name;
    std::function<void(Visitor&)> walk;
};

/// A file adds its tours by defining one of these.
struct Tours {
    Tours(std::initializer_list<Tour> tours) { all().insert(all().end(), tours); }
    static std::vector<Tour>& all();
};

}  // namespace gallery
