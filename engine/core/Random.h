#pragma once

#include <cstdint>
#include <utility>

/// The one source of chance for the game's rules, so that a seed replays a battle. Engine thread only.
/// What is merely drawn (particles) keeps a generator of its own, or drawing would change the game.
namespace pipwall::Random {

std::uint32_t next();

/// `next()` modulo the number of choices; 0 when there is none. Always draws one value.
int below(int choices);

/// Removes a random element from a list that is not empty, and returns it. The others keep their order.
template <class List>
typename List::value_type take(List& list)
{
    const auto place = list.begin() + below(static_cast<int>(list.size()));
    auto element = std::move(*place);
    list.erase(place);
    return element;
}

/// Without a seed every run differs.
void seed(std::uint32_t value);

} // namespace pipwall::Random
