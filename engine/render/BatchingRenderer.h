#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"

namespace pipwall {

/// Records a frame in as few batches as its order allows, and at its end hands it to the current graphics device.
class BatchingRenderer final : public Renderer {
public:
    BatchingRenderer() : Renderer(true) {}

    float pixelsPerPoint() const override { return _viewport.size.width / _list.area.width; }
    void beginFrame(Size frameSize, const Rect& viewport, Size winSize) override;
    void endFrame() override;
    void drawRect(const Material& material, const Transform& toWorld, const Rect& local, const Rect& uv,
                  Color4 tint) override;
    void setScissor(const std::optional<Rect>& world) override;

    /// What has been drawn since the frame began.
    const DrawList& drawList() const { return _list; }

private:
    Batch& batchFor(const Material& material);

    DrawList _list;
    Rect _viewport;
    std::optional<Rect> _scissor;
    Rect _visible;
    std::optional<Material> _openMaterial; // of the last batch, while quads may still join it
};

} // namespace pipwall
