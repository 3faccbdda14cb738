#pragma once

#include "engine/scene/Node.h"

namespace pipwall {

/// The root of a node tree that the director can run. Window-sized.
class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

} // namespace pipwall
