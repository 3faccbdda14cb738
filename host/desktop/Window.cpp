/*
 * Opens an SDL window with an OpenGL ES 2.0 context and installs a GL graphics device for as long
 * as the window lives. Construction goes through the video subsystem, the window and the context
 * in member order, and destruction takes the reverse path, so each SDL object goes before what it
 * depends on. A failed step throws std::runtime_error, and the members already built undo
 * themselves. An offscreen window differs in its video driver, signal handling and swap interval.
 */
#include "host/desktop/Window.h"

#include "engine/render/GraphicsDevice.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace pipwall {

namespace {

/// Of the usable screen's height; the larger share leaves room for a title bar.
constexpr float MIN_SCREEN_SHARE = 0.65f;
constexpr float MAX_SCREEN_SHARE = 0.93f;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Left to choose, SDL would fall back on drawing unseen. Empty if the environment names no display.
std::string videoDrivers()
{
    // A variable that is set but empty counts as unset.
    const auto isSet = [](const char* name) { return SDL_getenv(name) && *SDL_getenv(name); };
    if (isSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    // SDL tries the listed drivers from left to right, so Wayland is used only if X11 cannot
    // start.
    if (isSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    return isSet("DISPLAY") ? "x11" : "";
}

PixelSize sizeForScreen()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return Window::DEFAULT_SIZE;
    // On a usable height of 768 the default 960 is cut to 768 * 0.93 = 714; dividing by 16 first
    // gives 44, so the window is 396 by 704, exactly 9:16.
    const int height =
        std::clamp<float>(Window::DEFAULT_SIZE.height, usable.h * MIN_SCREEN_SHARE, usable.h * MAX_SCREEN_SHARE);
    return {height / 16 * 9, height / 16 * 16};
}

SDL_Window* createWindow(PixelSize size)
{
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // first.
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

/// GL drivers keep tables for the life of the process, which would leak if the driver were unloaded with the window.
void keepLibrariesLoaded()
{
    std::vector<std::string> paths;
    const auto list = [](dl_phdr_info* library, std::size_t, void* found) {
        static_cast<decltype(paths)*>(found)->push_back(library->dlpi_name);
        return 0;
    };
    // The names are gathered first because loading from inside the callback could deadlock on the
    // loader's lock. Each RTLD_NOLOAD call then only adds a reference to a library already
    // present, and dropping the handle keeps that reference for good.
    dl_iterate_phdr(list, &paths);
    for (const std::string& path : paths)
        dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

} // namespace

Window::VideoSystem::VideoSystem(Kind kind)
{
    const std::string drivers = kind == Kind::Offscreen ? "offscreen" : videoDrivers();
    if (drivers.empty())
        throw std::runtime_error("there is no display to open a window on");
    // Override priority puts this above an SDL_VIDEODRIVER in the environment, so an offscreen
    // window stays offscreen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (kind == Kind::Offscreen)
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); // nobody reads the quit event that a signal would become
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("there is no display to open a window on");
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
    keepLibrariesLoaded();
    SDL_GL_SetSwapInterval(kind == Kind::OnScreen ? 1 : 0);
    GraphicsDevice::install(makeGlDevice());
}

Window::~Window()
{
    // Runs before the members are destroyed, so the device is withdrawn while its context still
    // exists.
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
    // The width stays 0 if SDL cannot report it, and the ratio then falls back to 1; a drawable
    // 1080 pixels wide in a window of 540 gives 2.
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
