#pragma once

#include "Game/ScreenGameLayer/UI/common/Widgets.h"

// What several popups show.
namespace pipwall {

inline constexpr Color COLOR_MAUVE{116, 91, 95}; ///< text on letter paper
inline constexpr char SEPARATOR_FRAME[] = "youjian_xian.png";

/// The rays that turn behind a title.
void addTurningGlow(Node* parent, Vec2 position);

} // namespace pipwall
