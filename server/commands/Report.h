#pragma once

#include "server/commands/Request.h"

// Drops are rolled on the client, so the server can only tell whether what it reports is possible.

namespace pipwall::server {

/// Reads [gold, diamonds, items, 0], refusing more than the limit.
Reward readReward(Request& request, const Reward& limit);

/// Reads the same list with the achievement counters as a fifth element, and adds those to the player's progress.
Reward readRewardAndCounters(Request& request, const Reward& limit);

} // namespace pipwall::server
