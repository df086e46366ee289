#pragma once

#include <memory>

#include "runtime/amf3/reader.h"

/// The backup: a second copy of the saved game among the player's documents. It brings the game back when the local
/// store is gone, and carries it to another machine.
namespace load_save_air {

/// Asks for storage permission if there is a backup and the permission is missing.
void check_permission();

void saveState();

/// The backup's record, or null. Either way autosave may begin: a backup that could not be read stays safe from it.
std::unique_ptr<const runtime::amf3::Document> loadState();

/// The backup's record if it holds a game saved after `local`; null otherwise, and when the backup cannot be read
/// without asking for permission, which leaves it untouched.
std::unique_ptr<const runtime::amf3::Document> newer_than(runtime::amf3::Value local);

/// Restores the game from the backup, if there is one. For the title menu, while `main_param::loads_now` is 0.
void load();

}  // namespace load_save_air
