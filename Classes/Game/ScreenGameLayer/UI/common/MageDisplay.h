#pragma once

#include "Game/data/JsonView.h"
#include "engine/core/Geometry.h"

// What the mage page and the level-up popup both show.
namespace pipwall {

class Node;

/// A mage's life or attack, from the base and the growth of its row.
int valueAtLevel(JsonView base, JsonView growth, int level);

/// The mage's full-length portrait.
void addMagePortrait(Node* parent, int masterId, float scale, Vec2 feet);

/// The element's spell circle, turning slowly.
Node* addSpellCircle(Node* parent, int element, Vec2 center);

} // namespace pipwall
