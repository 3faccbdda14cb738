/*
 * Runs the game inside the test's process and steps it through `_game`, which is empty until
 * `launch`. Options, endpoints and player edits therefore have to be in place before that call.
 * After it, `reachHome` steps to the main state, and taps are followed by `settle`, so that a test
 * looks only at answered requests. What the game sends the platform is collected by `noteCommand`,
 * and `TearDown` closes the game before it judges missing assets and message boxes.
 */
#include "play_support/PlayTest.h"

#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "framework/core/ZrString.h"
#include "framework/platform/JavaBridge.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/desktop/GameSession.h"
#include "host/desktop/HomeFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace pipwall {
namespace {

/// An answer passes through the task queue before it leads to the next request, so one quiet frame proves nothing.
constexpr int QUIET_FRAMES = 3;
constexpr float MAP_SCROLL_SECONDS = 0.15f;

bool isInState(int state)
{
    return GameLayer::existingInstance() && GameLayer::instance()->gameState == state;
}

} // namespace

PlayTest::PlayTest()
{
    options.home = _home.path();
}

void PlayTest::TearDown()
{
    _game.reset();
    if (!std::getenv("PIPWALL_ALLOW_MISSING")) {
        EXPECT_THAT(missingAssets(), testing::IsEmpty());
    }
    for (const MessageBox& box : shownMessageBoxes())
        ADD_FAILURE() << "message box: " << box.text;
}

void PlayTest::play(const Edits& edits)
{
    if (!edits.empty())
        preparePlayer(edits);
    launch();
    reachHome();
}

void PlayTest::launch()
{
    _game.emplace(options);
    platform().setAdLength({});
    // The listener can only be set once the driver exists, so commands sent while it is being
    // constructed are not recorded.
    platform().setListener([this](const auto& command, const auto& parameter) { noteCommand(command, parameter); });
}

void PlayTest::noteCommand(const std::string& command, const std::string& parameter)
{
    _sent.emplace_back(command, parameter);
    if (!command.starts_with("recordEvent"))
        return;
    const std::vector<std::string> fields = ZrSplit(parameter, JAVA_FIELD_SEPARATOR, 1);
    // If the split gives several fields, the first two are joined by a space; a parameter with a
    // single field is kept whole.
    _events.push_back(fields.size() > 1 ? fields[0] + ' ' + fields[1] : parameter);
}

void PlayTest::reachHome()
{
    // Throws instead of recording a failure, so that the test ends here and does not go on tapping
    // in the wrong state.
    if (!game().stepUntil([] { return isInState(GAME_STATE_MAIN); }))
        throw std::runtime_error("never reached the home screen");
    // The maps scroll in behind the battle button, and a sweep button that is passing there would take its tap.
    wait(MAP_SCROLL_SECONDS);
    settle();
}

void PlayTest::preparePlayer(const Edits& edits)
{
    const HomeFolder home(options.home);
    server::seedPlayer(
        {.dataFolder = home.savesFolder(), .assetsFolder = Files::shared().packagePath(), .clock = Clock::nowSeconds},
        account(), edits);
    if (entryPopups)
        return;
    home.open();
    UserDefaults::shared().setBool("showAct", false);
    UserDefaults::shared().setBool("annShowed", true);
    UserDefaults::shared().flush();
}

void PlayTest::inEarlierRun(const std::function<void()>& run)
{
    ASSERT_FALSE(_game) << "this process has launched the game already";
    // Output still in the buffers would be copied by the fork and then written by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        // The child has to do its own checks, as `_exit` leaves without returning to the test
        // framework or destroying the fixture. The temporary home folder thus stays for the
        // parent.
        TearDown();
        std::fflush(nullptr);
        // The status is 1 after a failure and 0 otherwise, which is all that the parent learns
        // besides what was printed.
        _exit(HasFailure());
    }
    // Stays -1 if the wait itself fails, so that this too counts as a failed run. A child killed
    // by a signal also gives a status other than 0.
    int status = -1;
    waitpid(child, &status, 0);
    if (status != 0)
        throw std::runtime_error("the earlier run failed");
}

void PlayTest::logInAgain()
{
    GameLayer::instance()->set_needChangGameState(true);
    // One frame lets the request take effect. Without it the state could still be the main one,
    // and `reachHome` would take the old session for the new.
    game().step();
    reachHome();
}

void PlayTest::tap(const NodeQuery& query)
{
    game().tap(query);
    settle();
}

void PlayTest::settle()
{
    int quiet = 0;
    // Any frame with a request under way sets the count back to 0. With QUIET_FRAMES at 3, the
    // fourth quiet check in a row ends the wait.
    const auto hasSettled = [&] {
        quiet = game().session().isWaitingForNetwork() ? 0 : quiet + 1;
        return quiet > QUIET_FRAMES;
    };
    if (!game().stepUntil(hasSettled))
        throw std::runtime_error("a request is still under way");
}

void PlayTest::wait(float seconds)
{
    // Rounds to the nearest whole frame, so less than half a frame comes to none.
    game().step(static_cast<int>(std::lround(seconds * GameDriver::FRAMES_PER_SECOND)));
}

std::vector<std::string> PlayTest::textsIn(const std::string& className)
{
    const NodeQuery anyText{"a text", [](const NodeInfo& info) { return info.text.has_value(); }};
    std::vector<std::string> texts;
    for (const NodeInfo& info : game().findAll(anyText.inside(byClass(className))))
        texts.push_back(*info.text);
    return texts;
}

int PlayTest::user(const std::string& key)
{
    return GameModel::shared()->userData[key].asInt();
}

void PlayTest::shot(const std::string& name)
{
    if (const char* folder = std::getenv("PIPWALL_SHOTS"))
        game().saveScreenshot(std::string(folder) + '/' + name + ".png");
    else
        game().step(); // as a screenshot does, so that the test runs the same either way
}

DesktopPlatform& PlayTest::platform()
{
    return game().session().platform();
}

std::vector<std::string> PlayTest::sent(const std::string& command) const
{
    std::vector<std::string> parameters;
    for (const auto& [name, parameter] : _sent) {
        if (name == command)
            parameters.push_back(parameter);
    }
    return parameters;
}

void PlayTest::failAds()
{
    platform().setHandler("showRewardAds", [this](const std::string&) {
        platform().send("showAdsFailed");
        return "";
    });
}

void PlayTest::editPlayer(const server::PlayerEdit& edit)
{
    game().session().embeddedServer()->editPlayer(GameLayer::instance()->get_userId(), edit);
}

void PlayTest::useEndpoint(const std::string& name, const std::string& url)
{
    // Starts from an empty value and replaces the whole file, so a second call leaves only its own
    // endpoint there.
    Json::Value settings;
    settings["endpoints"][name] = url;
    writeFileAtomically(HomeFolder(options.home).settingsFile(), settings.toStyledString());
}

std::string PlayTest::account() const
{
    return "ANDUC_" + HomeFolder(options.home).accountId();
}

} // namespace pipwall
