#pragma once

#include "Game/data/JsonView.h"

#include <string>

namespace pipwall {

class Node;

std::string equipIconName(int slot, int quality);
/// Writes a piece's name along the lower edge of its icon. `equipIndex` is an equipment config id.
void addEquipName(Node* icon, int equipIndex);

// `reward` is a descriptor (see RewardKind).

/// Empty for an unknown kind.
std::string rewardIconName(JsonView reward);
/// The lower end of a range; 0 for an unknown kind.
int rewardAmount(JsonView reward);

} // namespace pipwall
