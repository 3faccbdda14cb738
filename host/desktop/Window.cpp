#include "host/desktop/Window.h"

#include "engine/render/GraphicsDevice.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

namespace pipwall {

namespace {

/// Of the usable screen's height; the larger share leaves room for a title bar.
constexpr float MIN_SCREEN_SHARE = 0.65f;
constexpr float MAX_SCREEN_SHARE = 0.93f;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

bool hasDisplay()
{
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("SDL_VIDEODRIVER");
}

PixelSize sizeForScreen()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Window::DEFAULT_SIZE;
    const int height =
        std::clamp<float>(Window::DEFAULT_SIZE.height, usable.h * MIN_SCREEN_SHARE, usable.h * MAX_SCREEN_SHARE);
    return {height / 16 * 9, height / 16 * 16};
}

SDL_Window* createWindow(PixelSize size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window =
        SDL_CreateWindow("Pipwall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window");
    return window;
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind)
{
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads the quit event that a signal would become
    } else if (!hasDisplay()) {
        throw std::runtime_error("there is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");

    // Left to choose, SDL falls back on drawing unseen when it cannot reach the display.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("the display cannot be reached");
    }
}

Window::VideoSystem::~VideoSystem()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Kind kind, std::optional<PixelSize> size)
    : _video(kind), _window(createWindow(size ? *size : sizeForScreen()), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext)
{
    if (!_context)
        fail("OpenGL ES 2.0 is not available");
    SDL_GL_SetSwapInterval(kind == Kind::OnScreen ? 1 : 0);
    GraphicsDevice::install(makeGlDevice());
}

Window::~Window()
{
    GraphicsDevice::install(nullptr);
}

Size Window::pixelSize() const
{
    PixelSize size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return {size.width, size.height};
}

float Window::pixelsPerCoordinate() const
{
    int width = 0;
    SDL_GetWindowSize(_window.get(), &width, nullptr);
    return width > 0 ? pixelSize().width / width : 1;
}

void Window::present()
{
    SDL_GL_SwapWindow(_window.get());
}

void Window::showMessage(const std::string& title, const std::string& text)
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), _window.get());
}

} // namespace pipwall
