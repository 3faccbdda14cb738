#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <optional>

namespace pipwall {

class Texture;

enum class BlendMode { Normal, Additive };

/// Consecutive shapes of one material are drawn in one batch.
struct Material {
    Texture* texture = nullptr; ///< null for plain colour; a queued batch keeps its texture alive
    bool gray = false;
    BlendMode blend = BlendMode::Normal;
};

/// What nodes draw on. World coordinates are design points.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// False when nothing drawn would be seen, so that nodes can save themselves the work.
    bool isDrawing() const { return _drawing; }

    /// How many pixels of the target one design point covers, for what rasterizes itself.
    virtual float pixelsPerPoint() const { return 1; }

    /// `viewport` is the part of the frame, in pixels, that shows the `winSize` design points.
    virtual void beginFrame(Size frameSize, const Rect& viewport, Size winSize) = 0;
    virtual void endFrame() = 0;

    /// Draws the part `uv` of the texture (fractions of it, from its upper left corner) over a local rectangle.
    virtual void drawRect(const Material& material, const Transform& toWorld, const Rect& local, const Rect& uv,
                          Color4 tint) = 0;

    /// Clips what is drawn from now on to a rectangle of the world; nothing switches clipping off.
    virtual void setScissor(const std::optional<Rect>& world) = 0;

protected:
    explicit Renderer(bool drawing) : _drawing(drawing) {}

private:
    bool _drawing;
};

} // namespace pipwall
