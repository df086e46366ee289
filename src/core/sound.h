#pragma once

/// The pick strikes, and the player's switches for effects and music.
namespace sound {

inline constexpr int kStrikeCount = 14;
/// The volume of effects and of music in play.
inline constexpr double kVolume = 0.2;
/// The music's volume from being switched on, or the game coming back, until the next frame.
inline constexpr double kReturningMusicVolume = 0.5;

inline int on = 1;
inline int mus_on = 1;
/// The volume at which effects are played.
inline double trans = kVolume;

/// Plays strike 1 to 14; any other number plays nothing.
void kirka(int n);

/// Plays any of the strikes, for one random draw.
void random_strike();

}  // namespace sound

namespace Main {

/// 0 for a build without music or its buttons.
inline int music_on_play = 1;
/// The music's volume, which takes effect through set_music().
inline double trans_mus = 0.4;

/// Starts the music, once in a run.
void start_music();
void set_music();

}  // namespace Main
