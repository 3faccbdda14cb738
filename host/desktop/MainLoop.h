#pragma once

#include "host/desktop/Finger.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace pipwall {

class Application;
class Window;

/// Feeds a launched application with the window's input and steps it, until either of them ends.
class MainLoop {
public:
    MainLoop(Window& window, Application& application) : _window(window), _application(application) {}

    void run();

private:
    void runInForeground();
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void setMinimized(bool minimized);
    Vec2 toDesign(int x, int y) const;

    Window& _window;
    Application& _application;
    Finger _finger;
    bool _minimized = false;
};

} // namespace pipwall
