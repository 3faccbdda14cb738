#pragma once

#include <cstdint>

/// The one source of chance for the game's rules, so that a seed replays a battle. Engine thread only.
/// What is merely drawn (particles) keeps a generator of its own, or drawing would change the game.
namespace pipwall::Random {

std::uint32_t next();

/// `next()` modulo the number of choices; 0 when there is none. Always draws one value.
int below(int choices);

/// Without a seed every run differs.
void seed(std::uint32_t value);

} // namespace pipwall::Random
