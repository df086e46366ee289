/*
 * Writes the game to the local store and restores it from there. The backup is consulted only once
 * the local record proves to hold a game; without one, load restores nothing.
 */
#include "save/load_save.h"

#include "save/load_save_air.h"
#include "save/record.h"

namespace load_save {

void save() {
    Main::save_all_game.write(save::encode_game());
}

bool load() {
    const auto record = Main::save_all_game.read();
    if (!record || !save::holds_game(record->root)) return false;
    const auto newer = load_save_air::newer_than(record->root);
    save::restore_game((newer ? newer : record)->root);
    return true;
}

}  // namespace load_save
