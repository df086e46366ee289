#pragma once

#include <string>

#include "runtime/amf3/value.h"

/// The save record: the part of the game that survives a restart, as one AMF3 object. Both stores hold the same one.
namespace save {

/// The game, marked with the time of saving.
std::string encode_game();

/// Whether the record is marked as a saved game.
bool holds_game(runtime::amf3::Value record);

/// Whether `record` is a game saved after `other`, by the clock of the saves. When the two cannot be told apart, as
/// when neither holds the time or when `record`'s time is later than the clock now, it is not.
bool saved_later(runtime::amf3::Value record, runtime::amf3::Value other);

/// Lays the record over a model that has just been set up. The record may hold anything: what is missing, of the
/// wrong type or out of range is replaced, so this cannot fail half way.
void restore_game(runtime::amf3::Value record);

}  // namespace save
