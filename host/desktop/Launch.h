#pragma once

#include "engine/core/Geometry.h"
#include "host/desktop/GameSession.h"

#include <memory>

namespace pipwall {

/// Opens the home folder and launches the game on a frame of that many pixels. The game lays itself out for the
/// nearest shape that a phone has; any other gets borders. Throws std::runtime_error with one line for the user.
std::unique_ptr<GameSession> launchGame(const HostOptions& options, Size frameSize);

} // namespace pipwall
