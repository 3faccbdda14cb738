#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace pipwall {

/// A parent for sprites of one texture. Being drawn in a row, they go to the device as one batch.
class SpriteBatchNode : public Node {
public:
    /// Keeps the texture loaded for as long as the node lives.
    static SpriteBatchNode* create(const std::string& textureFile);

private:
    RefPtr<Texture> _texture;
};

} // namespace pipwall
