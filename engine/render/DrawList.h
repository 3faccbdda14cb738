#pragma once

#include "engine/render/Texture.h"

#include <array>

namespace pipwall {

struct Shader;

struct Vertex {
    Vec2 position; ///< in the world
    Vec2 texCoord;
    Pixel color; ///< premultiplied; without alpha it adds its light to what lies beneath
};

/// Lower left, lower right, upper left, upper right.
using Quad = std::array<Vertex, 4>;

/// Quads in a row that one draw call can serve.
struct Batch {
    RefPtr<Texture> texture; ///< null for plain colour
    const Shader* shader = nullptr;
    std::optional<Rect> scissor;
    std::size_t quadCount = 0;
    bool translucent = false; ///< some vertex is not opaque
};

/// One frame, ready for a graphics device. It owns its textures, so it can be drawn whatever became of its nodes.
struct DrawList {
    Size area; ///< the part of the world that is shown, from the origin
    std::vector<Quad> quads;
    std::vector<Batch> batches;
};

} // namespace pipwall
