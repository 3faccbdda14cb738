#pragma once

#include "engine/render/Renderer.h"

namespace pipwall {

/// The renderer of steps that nobody sees.
class NullRenderer final : public Renderer {
public:
    NullRenderer() : Renderer(false) {}

    void beginFrame(Size, const Rect&, Size) override {}
    void endFrame() override {}
    void drawRect(const Material&, const Transform&, const Rect&, const Rect&, Color4) override {}
    void setScissor(const std::optional<Rect>&) override {}
};

} // namespace pipwall
