#pragma once

#include "server/player/Player.h"
#include "server/wire/Bytes.h"

// The layouts that several messages share.

namespace pipwall::server {

struct Rules;

/// Stands in front of most records; the client skips it.
constexpr int RECORD_MARK = 0;

void writeLogin(Writer& out, const Player& player, const Rules& rules);

/// What was gained, with the player's totals after it. `pieces` are the ids that the reward's equipment got.
void writeRewardBlock(Writer& out, const Player& player, const Reward& gained, const std::vector<int>& pieces);
void writeItemGains(Writer& out, const Player& player, const Reward& gained);
void writeEquips(Writer& out, const Player& player, const std::vector<int>& pieces);
void writeProgress(Writer& out, const Player& player, const Rules& rules);
void writeSignIn(Writer& out, const Player& player);
void writeAchievements(Writer& out, const std::map<int, Achievement>& achievements);
void writeMail(Writer& out, int id, const Mail& mail);

} // namespace pipwall::server
