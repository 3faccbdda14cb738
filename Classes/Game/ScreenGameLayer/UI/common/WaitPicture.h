#pragma once

#include "engine/render/Sprite.h"

namespace pipwall {

/// The skeleton of the waiting picture, which the root layer keeps cached.
inline constexpr char WAIT_SKELETON[] = "loading_run";

/// Adds the plate with the runner that asks the player to wait, in the middle of the window.
Sprite* addWaitPicture(Node* parent);
/// Where the runner stands on the plate, to place a caption by.
Vec2 runnerPositionOn(const Sprite* plate);

} // namespace pipwall
