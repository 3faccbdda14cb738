#pragma once

#include "Game/data/JsonView.h"

#include <string>

namespace pipwall {

std::string itemIconName(int itemIndex);
std::string equipIconName(int slot, int quality);

// `reward` is a descriptor (see RewardKind).

/// Empty for an unknown kind.
std::string rewardIconName(JsonView reward);
/// The lower end of a range; 0 for an unknown kind.
int rewardAmount(JsonView reward);

} // namespace pipwall
