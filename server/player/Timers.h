#pragma once

#include "server/player/Player.h"

namespace pipwall::server {

struct Rules;

/// Days since the epoch in the machine's time zone.
int localDay(Time time);

/// Lets the time up to `now` pass: stamina and boxes come back, and each midnight renews the daily allowance and
/// opens the next sign-in day. Also starts or stops the two timers to suit their stocks, so it follows any change to
/// those. The client runs the same timers between replies and must never get ahead of these.
void catchUp(Player& player, const Rules& rules, Time now);

} // namespace pipwall::server
