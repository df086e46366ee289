#pragma once

/// Games to start from, for Player::play() and Player::start(), and the pieces they are made of.
namespace games {

/// Some minutes in: a few metals, three workers, the third pickaxe.
void early();
/// The longest of everything: 300 workers, every metal, pickaxe and rune, high altars, numbers of many digits.
void late();

/// Discovers the metal and adds to the player's stock.
void give_metal(int metal, double amount);
/// Hires more workers at no cost.
void give_workers(int count, int pickaxe = 1);
void reveal_pickaxes(int up_to);
/// Turns the advert layouts on and the advert-free mode off.
void with_adverts();
/// Likewise, with a service that has adverts to show.
void with_advert_service();

}  // namespace games
