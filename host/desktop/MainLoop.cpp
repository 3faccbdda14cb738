/*
 * Runs the game in two modes. In the foreground, each round sleeps until a step is due, handles
 * the waiting events, steps the director and presents the window. While minimized, it blocks until
 * an event comes and runs no steps. `handle` serves both modes and is what changes `_minimized` or
 * ends the director, which the loops then notice.
 */
#include "host/desktop/MainLoop.h"

#include "engine/render/GraphicsDevice.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Keyboard.h"
#include "host/desktop/Window.h"

#include <SDL.h>

#include <thread>

namespace pipwall {

void MainLoop::run()
{
    while (!Director::shared().hasEnded()) {
        SDL_Event event;
        if (!_minimized)
            runInForeground();
        else if (SDL_WaitEvent(&event))
            handle(event);
    }
}

void MainLoop::runInForeground()
{
    using namespace std::chrono;
    Director& director = Director::shared();
    // A new pacer for each return to the foreground, so that the time spent minimized is not
    // caught up on.
    FramePacer pacer(steady_clock::now(), round<nanoseconds>(duration<float>(director.getAnimationInterval())));
    while (true) {
        std::this_thread::sleep_until(pacer.nextStepTime());
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
        // An event just handled may have changed either, and then no further step may run.
        if (_minimized || director.hasEnded())
            return;

        director.setFrameSize(_window.pixelSize());
        // After the events and before the steps, so that the steps already see this round's
        // motion.
        _finger.flush();
        // Only the last step draws: of three due steps, two just advance the game and the third
        // makes the picture.
        for (int steps = pacer.takeDueSteps(steady_clock::now()); steps > 0; --steps)
            director.step(/*draw*/ steps == 1);
        _window.present();
        followKeyboardFocus(_window);
    }
}

void MainLoop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        return Director::shared().end();
    case SDL_WINDOWEVENT:
        return handleWindowEvent(event.window);
    case SDL_RENDER_DEVICE_RESET:
        return GraphicsDevice::current().recoverFromLostContext();
    case SDL_MOUSEMOTION:
        return _finger.move(toDesign(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            _finger.press(toDesign(event.button.x, event.button.y));
        return;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            _finger.release(toDesign(event.button.x, event.button.y));
        return;
    default:
        return handleKeyboardEvent(event);
    }
}

void MainLoop::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return setMinimized(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    // Several of these may follow one another; `setMinimized` ignores those that change nothing.
    case SDL_WINDOWEVENT_SHOWN:
        return setMinimized(false);
    // The button's release may now go to another window, so the touch is not left waiting for it.
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return _finger.cancel();
    }
}

void MainLoop::setMinimized(bool minimized)
{
    if (std::exchange(_minimized, minimized) == minimized)
        return;
    // The touch is cancelled before the application hears of the change, so none stays down across
    // it.
    _finger.cancel();
    if (minimized)
        _application.onEnteredBackground();
    else
        _application.onWillEnterForeground();
}

Vec2 MainLoop::toDesign(int x, int y) const
{
    // The mouse is reported in window coordinates: at two pixels each, (100, 50) is the pixel
    // (200, 100).
    return Director::shared().frameToDesign(Vec2(x, y) * _window.pixelsPerCoordinate());
}

} // namespace pipwall
