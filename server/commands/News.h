#pragma once

#include "server/wire/Frame.h"

#include <vector>

namespace pipwall::server {

struct Player;

/// The pushes that tell a client of the achievements and mails that a change has brought.
std::vector<Frame> newsOf(const Player& before, const Player& after);

} // namespace pipwall::server
