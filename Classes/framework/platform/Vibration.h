#pragma once

namespace pipwall {

/// A short vibration, if the player wants it. Every button asks for one when it is let go.
/// The framework only declares this: the game, which knows the player's settings, defines it.
void vibrateShot();

} // namespace pipwall
