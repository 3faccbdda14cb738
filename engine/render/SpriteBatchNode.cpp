/*
 * Makes a node that holds a reference to one texture, so the texture cache's removeUnused leaves
 * it loaded.
 */
#include "engine/render/SpriteBatchNode.h"

#include "engine/render/TextureCache.h"

namespace pipwall {

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureFile)
{
    auto* node = createObject<SpriteBatchNode>();
    node->_texture = TextureCache::shared().load(textureFile);
    return node;
}

} // namespace pipwall
