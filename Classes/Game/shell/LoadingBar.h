#pragma once

#include "engine/scene/Node.h"

namespace pipwall {

class ZrProgressBar;

/// Adds the framed bar of the update and loading screens, which runs from 0 to 100.
ZrProgressBar* addLoadingBar(Node* parent);

} // namespace pipwall
