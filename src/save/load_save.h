#pragma once

#include "save/store.h"

namespace Main {

/// The local store.
inline save::Store save_all_game({.folder = &runtime::Device::data_folder, .name = "njz90634828114puaefc78_nzcn6"});

}  // namespace Main

/// The game as the player left it, kept in the local store. This is the copy that every start goes on from.
namespace load_save {

void save();

/// Restores the game if the local store holds one, and says whether it did. When the backup holds a game saved after
/// it, as when the local store could not be written, that one is restored instead.
bool load();

}  // namespace load_save
