#pragma once

#include "server/player/Player.h"

namespace pipwall::server {

struct Rules;

/// A player as the tutorial expects to find one, with no id yet.
Player newPlayer(const Rules& rules, Time now);

/// Opens the achievements that ask for no more than that many cleared maps.
void unlockAchievements(Player& player, const Rules& rules, int mapsCleared);
bool isAchievementOpen(const Player& player, const Rules& rules, int type);

/// Hands out what the player's progress has earned and not yet brought: achievements to work on, and letters.
void awardMilestones(Player& player, const Rules& rules, Time now);

} // namespace pipwall::server
