#pragma once

#include "tools/drive/GameDriver.h"

// What a patient player does to get out of wherever the game has left him.

namespace pipwall {

/// One move, if there is any to make: follows the tutorial, or else confirms, closes or quits what is in front.
void moveOn(GameDriver& game);
/// Moves on until the bare home screen shows and answers to a touch. At a dead end it throws std::runtime_error, and
/// saves a picture in the folder $PIPWALL_SHOTS if that is set.
void findWayHome(GameDriver& game);
/// The same, but while the tutorial lasts it is enough to get two steps further.
void findWayOn(GameDriver& game);

} // namespace pipwall
