#pragma once

#include "engine/render/Image.h"

#include <memory>

namespace pipwall {

class Texture;
struct DrawList;

/// Pixels of the window, counted from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// Turns recorded frames into pixels. This base is the null device: it draws nothing and decodes no picture.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    static GraphicsDevice& current();
    /// Null returns to the null device. Textures outlive a device; the next one loads them again.
    static void install(std::unique_ptr<GraphicsDevice> device);

    /// Begins to load a texture ahead of the first frame that shows it. Its pixels are made on another thread.
    virtual void preload(const Texture&) {}
    /// The texture is being destroyed.
    virtual void forget(const Texture&) {}
    /// The context was lost and made anew: textures and shaders are loaded again as they are needed.
    virtual void recoverFromLostContext() {}

    /// Clears the window to black and draws the list into the viewport.
    virtual void drawToWindow(const DrawList&, const PixelRect& /*viewport*/) {}
    virtual Image drawToImage(const DrawList&, PixelSize size, Pixel background) { return Image(size, background); }
};

/// A device on the calling thread's current OpenGL ES 2.0 context, which must outlive it.
std::unique_ptr<GraphicsDevice> makeGlDevice();

} // namespace pipwall
