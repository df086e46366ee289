#pragma once

/// Keeps the player's game between runs, in the local store and in the backup. These are the shell's two calls;
/// the title menu makes the third, load_save_air::load().
namespace save {

/// Restores the game from the local store, and sets `main_param::loads_now` if there was one. Comes after the model
/// and the clock are set up and before any screen is built.
void start_up();

/// Saves to both stores without waiting for the disk. Does nothing while `main_param::loads_now` is 0.
void autosave();

}  // namespace save
