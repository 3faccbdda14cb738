#pragma once

#include "engine/scene/Layer.h"

namespace pipwall {

/// A layer filled with its colour, at its opacity.
class LayerColor : public Layer {
public:
    /// Window-sized.
    static LayerColor* create(Color4 color);
    static LayerColor* create(Color4 color, Size size);

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;
};

} // namespace pipwall
