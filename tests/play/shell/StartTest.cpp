/*
 * Follows the game from launch to the home screen and back to the login, with the server embedded
 * or run beside it. Some tests stop on the way by waiting for a picture, a text or a layer; the
 * others play straight through and then disturb the session. Lasting state lies in the test's home
 * folder, which earlier runs, settings and accounts are prepared in before the launch. The
 * settings test at the end needs no game at all.
 */
#include "play_support/PlayTest.h"

#include "Game/data/GameModel.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/files/Files.h"
#include "engine/scene/Application.h"
#include "engine/skeleton/SkeletonCache.h"
#include "framework/widgets/ZrProgressBar.h"
#include "host/desktop/DesktopPlatform.h"
#include "host/desktop/GameSession.h"
#include "host/desktop/HomeFolder.h"
#include "server_support/WireClient.h"

namespace pipwall {
namespace {

using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

using StartTest = PlayTest;

TEST_F(StartTest, AnEmptyHomeLeadsThroughTheLogoAndTheLoadingScreenToANewPlayer)
{
    launch();
    game().waitFor(byImage("logo.png"));
    shot("logo");
    // The logo must still stand just short of two seconds after it was first seen.
    wait(1.9f);
    EXPECT_TRUE(sees("logo.png"));
    game().waitFor(byText("正在检测游戏版本..."), 10);
    shot("login");
    EXPECT_EQ(Audio::shared().currentMusic(), "sound/zhujiemian_beijing.mp3");

    game().waitFor(byClass("GameLoadingLayer"));
    wait(0.6f);
    shot("loading");
    EXPECT_EQ(Audio::shared().currentMusic(), "");
    // The pointer is read again after the next wait, while the loading layer that holds the bar is
    // still on the screen.
    const auto* bar = dynamic_cast<ZrProgressBar*>(game().waitFor(byClass("ZrProgressBar")).node.get());
    // Somewhere in the middle after 0.6 seconds: the bar moves gradually and does not jump from
    // empty to full.
    EXPECT_THAT(bar->getProgress(), testing::AllOf(testing::Gt(25), testing::Lt(75)));
    game().waitFor(byText(tipText(Tip::LoadingDone)));
    EXPECT_EQ(bar->getProgress(), 100);

    reachHome();
    EXPECT_TRUE(isOpen("GameMainLayer"));
    EXPECT_GT(GameLayer::instance()->get_userId(), 0);
    EXPECT_EQ(user("user_tutStep"), 1);
    EXPECT_TRUE(SkeletonCache::shared().contains("huizidan"));
    EXPECT_TRUE(SkeletonCache::shared().contains("gonggao"));
    EXPECT_THAT(sent("requestAdsPemission"), SizeIs(1));
}

TEST_F(StartTest, ASecondStartLogsTheSamePlayerIn)
{
    // Both runs share the home folder, so the second finds the account and the name that the first
    // one left.
    inEarlierRun([this] {
        play();
        ServerProtocol::generateName("小法师");
        settle();
    });
    play();
    EXPECT_EQ(GameModel::shared()->getUserName(), "小法师");
}

TEST_F(StartTest, TheBackgroundHoldsTheFramesAndTheMusic)
{
    launch();
    game().waitFor(byClass("LoadScreen"));
    game().session().application().onEnteredBackground();
    // Half a second passes in the background, and the road is still at the same step.
    wait(0.5f);
    EXPECT_TRUE(seesText("正在检测游戏版本..."));
    EXPECT_TRUE(Audio::shared().isMusicPaused());

    game().session().application().onWillEnterForeground();
    EXPECT_FALSE(Audio::shared().isMusicPaused());
    reachHome();
}

TEST_F(StartTest, ALoginFromElsewhereReturnsToTheLoginAndSaysWhyOnce)
{
    const std::string reason = "账号已登录其他设备,请重新登录！";
    play({server::pastTutorial()});
    // A second client on the game's own embedded server, logging in with the same account, which
    // pushes the first one out.
    server::WireClient elsewhere(game().session().embeddedServer()->gamePort());
    elsewhere.shakeHands();
    elsewhere.call("user_connected");
    elsewhere.call("user_login", account());

    game().waitFor(byText(reason));
    EXPECT_TRUE(isOpen("LoadScreen"));
    EXPECT_EQ(GameLayer::instance()->get_userId(), 0);
    EXPECT_TRUE(GameModel::shared()->userData.isNull());
    // The skeletons loaded for the session are released together with the user's data.
    EXPECT_FALSE(SkeletonCache::shared().contains("huizidan"));

    reachHome();
    // A second return to the login, this time without a cause from the server, must not repeat the
    // old reason.
    GameLayer::instance()->set_needChangGameState(true);
    game().step(2);
    EXPECT_TRUE(isOpen("LoadScreen"));
    EXPECT_FALSE(seesText(reason));
    EXPECT_THAT(sent("platformLogin"), SizeIs(1));
}

TEST_F(StartTest, AForcedReturnStopsTheLoadingScreen)
{
    launch();
    game().waitFor(byClass("GameLoadingLayer"));
    game().waitFor(byText(tipText(Tip::LoadingDone)));
    // With the login unanswered the road stays there, so a change of state could come only from
    // the loading screen left behind.
    platform().setHandler("platformLogin", [](const std::string&) { return ""; });
    platform().send("platformLoginFail");
    game().waitFor(byText("登录中..."));
    // Long enough for the finished loading screen to go on to the home screen, had it not been
    // stopped.
    wait(2);
    EXPECT_EQ(GameLayer::instance()->gameState, GAME_STATE_LOGIN);
}

TEST_F(StartTest, AServerThatGoesAwayAndComesBackTakesThePlayerUpAgain)
{
    // The player is written to the saves folder before the server opens it.
    preparePlayer({server::pastTutorial(), server::rich()});
    server::ServerOptions hosting{.dataFolder = HomeFolder(options.home).savesFolder(),
                                  .assetsFolder = Files::shared().packagePath()};
    std::optional<server::LocalServer> remote(hosting);
    // The first server picks its port; fixing it here lets the second one come back at the address
    // the game already knows.
    hosting.gamePort = remote->gamePort();
    options.server = remote->baseUrl();
    play();
    EXPECT_EQ(game().session().embeddedServer(), nullptr);

    remote.reset();
    while (!isOpen("MyAlertView")) // the break is noticed on another thread, in its own time
        game().step();
    remote.emplace(hosting);
    tap("alertSure.png");

    const int diamonds = user("user_diamond");
    // A request that costs diamonds: the lower balance shows that the player is logged in again,
    // not just connected.
    ServerProtocol::diamond_toGold(0);
    settle();
    EXPECT_LT(user("user_diamond"), diamonds);
    EXPECT_FALSE(isOpen("MyAlertView"));
}

TEST_F(StartTest, TheHomeFoldersSettingsHoldOverTheShippedOnes)
{
    writeFileAtomically(HomeFolder(options.home).settingsFile(), R"({"adPositions": {"revive": "123456789"}})");
    launch();
    EXPECT_EQ(Settings::shared().adPositions["revive"], "123456789");
    // The file names one position, and the others keep their shipped values: the two are merged
    // key by key.
    EXPECT_EQ(Settings::shared().adPositions["fullPs"], "900000008");
}

TEST_F(StartTest, AnUnreadableAccountIsNotReplaced)
{
    const std::string file = HomeFolder(options.home).accountFile();
    writeFileAtomically(file, "");
    // The launch fails and names the file. Putting a new account in its place would cut the player
    // off from the old one.
    EXPECT_THAT([this] { launch(); }, ThrowsMessage<std::runtime_error>(HasSubstr(file)));
    EXPECT_EQ(readFile(file), "");
}

TEST(Settings, ABadSettingIsRefusedByName)
{
    // Each case pairs a setting with the words that the error must contain: the key at fault, or
    // the complaint if the text is no JSON object.
    const std::pair<std::string, std::string> cases[] = {
        {"[1", "not a JSON object"},
        {R"({"colour": 1})", "colour"},
        {R"({"appVersion": 1})", "appVersion"},
        {R"({"textureKey": "abc"})", "textureKey"},
        {R"({"endpoints": []})", "endpoints"},
        {R"({"endpoints": {"shop": ""}})", "shop"},
        {R"({"endpoints": {"gameServer": "file:///etc/"}})", "gameServer"},
    };
    // A fresh object for each case, so that nothing carries over from the one before.
    for (const auto& [json, culprit] : cases)
        EXPECT_THAT([&] { Settings().merge(json); }, ThrowsMessage<std::runtime_error>(HasSubstr(culprit)));
}

} // namespace
} // namespace pipwall
