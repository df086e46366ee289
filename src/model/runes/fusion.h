#pragma once

/// Fusion turns ten runes into one of the next kind after a wait on the wall clock, or a hundred into ten for a
/// player who has plenty. Each kind has one fusion at a time, and the last kind has none.
namespace fusion {

/// The kinds, or 0, that the two advert rewards act on. start() sets both; the Instantly button sets the second.
inline int select_ess = 0;
inline int nomer_es_reward_ad = 0;

/// Kinds 1 to 8.
bool can_be_fused(int kind);
bool is_running(int kind);
bool is_hundred(int kind);
/// Of a running fusion; 0 or less when it is due.
double time_left_ms(int kind);

enum class Start { Started, NotEnoughRunes, Unavailable };

/// The Fuse button. Takes the runes, and makes it a hundred-rune fusion, or asks for the advert that will, when
/// enough are left. `Unavailable` while the kind's fusion runs. The interstitial advert is the caller's to ask for.
Start start(int kind);

/// The three below answer whether they did anything, which they never do unless the kind's fusion is running.
/// Takes 90 more runes, for ten times the result.
bool helper_bonus(int kind);
/// Delivers the result, whatever time is left.
bool finish_merge(int kind);
bool finish_if_due(int kind);

/// The advert reward `Placement::HundredRuneFusion`.
inline bool get_helper_bonus() {
    return helper_bonus(select_ess);
}

/// The advert reward `Placement::InstantFusion`.
inline bool get_reward_ess() {
    return finish_merge(nomer_es_reward_ad);
}

}  // namespace fusion
