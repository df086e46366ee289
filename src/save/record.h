#pragma once

#include <string>

#include "runtime/amf3/value.h"

/// The save record: the part of the game that survives a restart, as one AMF3 object. Both stores hold the same one.
namespace save {

std::string encode_game();

/// Whether the record is marked as a saved game.
bool holds_game(runtime::amf3::Value record);

/// Lays the record over a model that has just been set up. The record may hold anything: what is missing, of the
/// wrong type or out of range is replaced, so this cannot fail half way.
void restore_game(runtime::amf3::Value record);

}  // namespace save
