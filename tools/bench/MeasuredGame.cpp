/*
 * Prepares a saved player and runs the game offscreen while timing its drawn frames. `saveVeteran`
 * has to fill the home folder before a `MeasuredGame` is launched from it. Waiting, tapping and
 * letting time pass all come down to `drawFrame`, which appends one time to `_frameTimes`;
 * `frameTimesOf` empties that list, plays, and returns what was gathered.
 */
#include "MeasuredGame.h"

#include "Bench.h"

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "host/desktop/GameSession.h"
#include "host/desktop/HomeFolder.h"

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace pipwall::bench {
namespace {

constexpr PixelSize WINDOW{540, 960};
constexpr int MAPS_CLEARED = 9;
constexpr int LEVEL = 30;
constexpr int STAMINA = 1000;
constexpr int MAILS = 10;
constexpr int PIECES_OF_A_KIND = 5;

/// Enough of everything to fill the lists.
void stock(server::Player& player)
{
    player.stamina.count = STAMINA;
    for (int mail = 0; mail < MAILS; ++mail)
        server::withMail("冒险者的礼物", {.gold = 100})(player);
    // Five each of eight pieces make 40. The ids follow the equipment table: 703006 is slot 3 with
    // quality 6.
    for (const int piece : {701001, 701004, 702002, 702005, 703003, 703006, 704001, 704004})
        server::given({.equips = std::vector(PIECES_OF_A_KIND, piece)})(player);
}

// Hands the options through unchanged. It is called in the initialiser of `_driver` so that the
// sound device is in place before the game launches.
HostOptions withSound(HostOptions options)
{
    // SDL reads this variable when it opens its audio, so it must be set before the mixer device
    // is opened.
    setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ true);
    Audio::shared().setDevice(openMixerDevice());
    return options;
}

} // namespace

void saveVeteran(const std::string& path)
{
    using namespace server;
    const HomeFolder home(path);
    seedPlayer(
        {.dataFolder = home.savesFolder(), .assetsFolder = Files::shared().packagePath(), .clock = Clock::nowSeconds},
        "ANDUC_" + home.accountId(), {pastTutorial(), withMapsCleared(MAPS_CLEARED), withLevels(LEVEL), rich(), stock});
    home.open();
    UserDefaults::shared().setBool("showAct", false);
    UserDefaults::shared().setBool("annShowed", true);
    // Writes the two settings out, so that a later launch from this home finds them.
    UserDefaults::shared().flush();
}

MeasuredGame::MeasuredGame(const std::string& home)
    : _window(Window::Kind::Offscreen, WINDOW), _driver(withSound({.home = home, .size = WINDOW, .seed = 1}))
{
}

MeasuredGame::~MeasuredGame()
{
    // This runs before the members are destroyed, so the sound device goes while the driver and
    // the window still exist.
    Audio::shared().setDevice(nullptr);
}

void MeasuredGame::drawFrame(const Action& input)
{
    _frameTimes.push_back(millisecondsOf([&] {
        if (input)
            input();
        // Passing the finger's input on before the step lets a press count in the frame that is
        // being timed.
        _driver.finger().flush();
        Director::shared().step();
        glFinish();
    }));
}

void MeasuredGame::drawUntil(const NodeQuery& query)
{
    for (int frame = 0; !_driver.sees(query); ++frame) {
        // The limit counts frames, not seconds. A node that is already visible costs no frame at
        // all.
        if (frame == GameDriver::PATIENCE)
            throw std::runtime_error("never saw " + query.description);
        drawFor(Director::shared().getAnimationInterval());
    }
}

void MeasuredGame::drawFor(float seconds)
{
    const std::chrono::duration<float> interval(Director::shared().getAnimationInterval());
    // Half a second at an interval of 1/60 s makes 30 frames; less than half an interval draws
    // none.
    for (long frames = std::lround(seconds / interval.count()); frames > 0; --frames) {
        // The sleep lies outside `drawFrame`, so it does not enter the measured times.
        if (_driver.session().isWaitingForNetwork())
            std::this_thread::sleep_for(interval); // or the game's time-outs would run ahead of the server
        drawFrame();
    }
}

void MeasuredGame::tap(const NodeQuery& query)
{
    drawUntil(query);
    // The point is worked out once, so the release lands where the press did even if the node has
    // moved or gone by then.
    const Vec2 point = _driver.find(query)->rect.center();
    drawFrame([&] { _driver.finger().press(point); });
    drawFrame([&] { _driver.finger().release(point); });
}

std::vector<double> MeasuredGame::frameTimesOf(const Action& play)
{
    // A call nested inside `play` would empty the list for the outer one as well.
    _frameTimes.clear();
    play();
    return _frameTimes;
}

} // namespace pipwall::bench
