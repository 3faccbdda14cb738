#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

#include <memory>

struct SDL_Window;

namespace pipwall {

/// A window with its GL context. While it lives, it is the engine's graphics device.
class Window {
public:
    enum class Kind { OnScreen, Offscreen };

    static constexpr PixelSize DEFAULT_SIZE{540, 960};

    /// Without a size, a portrait window that fits the screen. Throws std::runtime_error with one line for the user.
    Window(Kind kind, std::optional<PixelSize> size);
    ~Window();

    /// On a dense screen these are more than the window's coordinates count.
    Size pixelSize() const;
    float pixelsPerCoordinate() const;

    /// Shows what has been drawn.
    void present();
    void showMessage(const std::string& title, const std::string& text);

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace pipwall
