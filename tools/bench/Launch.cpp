// How long a returning player waits for the home screen, by the clock on the wall.
#include "Bench.h"
#include "MeasuredGame.h"

#include "engine/scene/Director.h"
#include "host/desktop/FramePacer.h"

#include <stdexcept>
#include <thread>

namespace pipwall::bench {
namespace {

using namespace std::chrono;

constexpr seconds PATIENCE{30};

/// At the pace of the desktop's own loop.
void runUntilHome(MeasuredGame& game)
{
    Director& director = Director::shared();
    const auto start = steady_clock::now();
    FramePacer pacer(start, round<nanoseconds>(duration<float>(director.getAnimationInterval())));
    while (!game.driver().sees(byClass("GameMainLayer"))) {
        if (steady_clock::now() > start + PATIENCE)
            throw std::runtime_error("never reached the home screen");
        std::this_thread::sleep_until(pacer.nextStepTime());
        for (int steps = pacer.takeDueSteps(steady_clock::now()); steps > 1; --steps)
            director.step(/*draw*/ false);
        game.drawFrame();
    }
}

void measure()
{
    const TemporaryFolder home;
    saveVeteran(home.path());

    std::optional<MeasuredGame> game;
    report("launch_to_home_s", millisecondsOf([&] { runUntilHome(game.emplace(home.path())); }) / 1000);
}

const Group LAUNCH("launch", measure);

} // namespace
} // namespace pipwall::bench
