/*
 * Runs the game in a desktop window: main hands play to runHostProgram, and play builds the
 * window, the engine's services and the session before it enters the main loop. Locals are
 * destroyed in reverse, so the session ends while the mixer and the window are still there, and
 * the window goes last.
 */
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/render/BatchingRenderer.h"
#include "engine/scene/Director.h"
#include "host/desktop/Heap.h"
#include "host/desktop/HostOptions.h"
#include "host/desktop/Launch.h"
#include "host/desktop/MainLoop.h"
#include "host/desktop/Window.h"

namespace pipwall {
namespace {

/// Lends the engine the desktop's screen, speakers and message box.
class Desktop {
public:
    explicit Desktop(Window& window)
    {
        Director::shared().setRenderer(std::make_unique<BatchingRenderer>());
        Audio::shared().setDevice(openMixerDevice());
        setMessageBoxPresenter([&window](const MessageBox& box) { window.showMessage(box.title, box.text); });
    }

    ~Desktop()
    {
        // The presenter holds a reference to the window, so it must be removed before the window
        // is destroyed.
        setMessageBoxPresenter(nullptr);
        Audio::shared().setDevice(nullptr);
    }
};

void play(const HostOptions& options)
{
    prepareHeapForPictures();
    Window window(Window::Kind::OnScreen, options.size);
    const Desktop desktop(window);
    const auto session = launchGame(options, window.pixelSize());
    MainLoop(window, session->application()).run();
}

} // namespace
} // namespace pipwall

int main(int argc, char** argv)
{
    return pipwall::runHostProgram(pipwall::HostProgram::Game, argc, argv, pipwall::play);
}
