// The connection fails at each kind of request and on each screen, and the player always gets on.
#include "FaultyLink.h"
#include "LongRun.h"
#include "RandomPlayer.h"
#include "Routes.h"
#include "WayOn.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialManager.h"
#include "framework/core/ZrString.h"
#include "host/desktop/GameSession.h"
#include "tools/bot/BattlePlayer.h"
#include "web_site/WebSite.h"

namespace pipwall {
namespace {

enum Fault { RequestLost, ReplyLost, ReplyLate, ForcedLogin, FAULT_COUNT };
constexpr const char* FAULT_NAMES[] = {"RequestLost", "ReplyLost", "ReplyLate", "ForcedLogin"};

// With no request under way there is none to lose, so the connection is cut for a moment or for long.
constexpr Fault BriefCut = RequestLost;
constexpr Fault Outage = ReplyLost;
constexpr const char* IDLE_FAULT_NAMES[] = {"BriefCut", "Outage", "ReplyLate", "ForcedLogin"};

constexpr float WAIT_OVERLAY_SECONDS = 15.1f;
constexpr char SURE[] = "alertSure.png";

using Case = std::tuple<Route, Fault>;

/// A short run gives each route one of the faults, in turn.
auto withFaults(const std::vector<Route>& routes)
{
    std::vector<Case> cases;
    for (std::size_t index = 0; index < routes.size(); ++index) {
        for (std::size_t turn = 0; turn < shortOrLong<std::size_t>(1, FAULT_COUNT); ++turn)
            cases.emplace_back(routes[index], static_cast<Fault>((index + turn) % FAULT_COUNT));
    }
    return testing::ValuesIn(cases);
}

template <const auto& faultNames = FAULT_NAMES>
std::string nameOf(const testing::TestParamInfo<Case>& info)
{
    return std::get<Route>(info.param).goal + '_' + faultNames[std::get<Fault>(info.param)];
}

/// Plays against the embedded server, which a server list of its own puts behind a faulty link.
class ConnectionTest : public PlayTest {
protected:
    void launchBehindLink()
    {
        useEndpoint("gameServer", _site.url());
        launch();
        link.emplace(game().session().embeddedServer()->gamePort());
        _site.serve("serverList", ZrFormat(R"([{"id": "1", "no": 1, "name": "", "status": "normal", "message": "",
                                                "host": "127.0.0.1", "port": %d}])",
                                           link->port()));
    }

    void startFor(const Route& route)
    {
        preparePlayer({wellEquipped(), route.edit});
        launchBehindLink();
        reachHome();
    }

    void prepare(Fault fault, const std::string& command)
    {
        link->holdAt(command, fault == RequestLost ? FaultyLink::Hold::Request : FaultyLink::Hold::Reply);
    }

    /// Waits for the request that it was prepared for. A late reply finds the player busy with something else.
    void inflict(Fault fault)
    {
        if (!game().stepUntil([this] { return link->isHolding(); }))
            throw std::runtime_error("the request was never sent");
        if (fault == ForcedLogin)
            return forceLogin();
        if (fault != ReplyLate) {
            reconnectAfter([this] { link->cut(); });
            return outwaitOverlay();
        }
        game().setHurried(true);
        outwaitOverlay();
        RandomPlayer player(game(), ++*options.seed);
        for (int action = 0; action < 12; ++action)
            player.act();
        link->release();
        game().setHurried(false);
        settle();
    }

    void forceLogin()
    {
        reconnectAfter([] { GameLayer::instance()->set_needChangGameState(true); });
    }

    void reconnectAfter(const std::function<void()>& cause)
    {
        const int before = link->connections();
        cause();
        awaitOtherThreads([&] { return link->connections() > before; });
        settle();
    }

    /// Answers what is in front until the game connects again: a wait that began behind the alert may take his first
    /// touches.
    void answerUntilReconnected()
    {
        const int before = link->connections();
        awaitOtherThreads([&] {
            moveOn(game());
            return link->connections() > before;
        });
        settle();
    }

    /// The driver does not know to wait for a break to be noticed.
    void awaitOtherThreads(const std::function<bool()>& condition)
    {
        const auto afterAWhile = [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return condition();
        };
        if (!game().stepUntil(afterAWhile))
            throw std::runtime_error("the game does not react to the state of its connection");
    }

    void outwaitOverlay()
    {
        if (!WaitForNetwork::isWaiting())
            return;
        ASSERT_TRUE(game().stepUntil([] { return !WaitForNetwork::isWaiting(); },
                                     WAIT_OVERLAY_SECONDS * GameDriver::FRAMES_PER_SECOND));
        if (seesText(tipText(Tip::NetworkError)))
            game().tap(byImage(SURE));
    }

    /// He gets home, and the server has him logged in and agrees with what he sees.
    void expectRecovery()
    {
        findWayHome(game());
        editPlayer([](server::Player& player) { player.diamonds = 1000; });
        ServerProtocol::diamond_toGold(0);
        settle();
        EXPECT_LT(user("user_diamond"), 1000);
        editPlayer([](server::Player& player) { EXPECT_EQ(user("user_gold"), player.gold); });
        EXPECT_FALSE(isOpen("MyAlertView"));
    }

    std::optional<FaultyLink> link;

private:
    WebSite _site;
};

class RouteTest : public ConnectionTest, public testing::WithParamInterface<Case> {
protected:
    const Route& route = std::get<Route>(GetParam());
    const Fault fault = std::get<Fault>(GetParam());
};

using AtRequest = RouteTest;
using AtLogin = RouteTest;
using OnScreen = RouteTest;

TEST_P(AtRequest, ThePlayerGetsOn)
{
    startFor(route);
    prepare(fault, route.goal);
    route.follow(game());
    inflict(fault);
    expectRecovery();
}

TEST_P(AtLogin, ANewPlayerGetsIn)
{
    launchBehindLink();
    prepare(fault, route.goal);
    inflict(fault);
    findWayOn(game());
    EXPECT_EQ(GameLayer::instance()->gameState, GAME_STATE_MAIN);
}

TEST_P(OnScreen, ThePlayerGetsOn)
{
    startFor(route);
    route.follow(game());
    ASSERT_TRUE(game().stepUntil([this] { return frontOf(game()).className == route.goal; }));
    if (fault == ForcedLogin) {
        forceLogin();
    } else if (fault == BriefCut) {
        reconnectAfter([this] { link->cut(); });
    } else if (fault == Outage) {
        link->setDown(true);
        link->cut();
        awaitOtherThreads([this] { return game().sees(byTextContaining("网络不可用")); });
        link->setDown(false);
        game().step(3 * GameDriver::FRAMES_PER_SECOND); // he takes his time, and the screen behind goes on
        answerUntilReconnected();
    } else {
        // They stand for requests made on an earlier screen: one reply opens a popup, the other replaces the screen.
        prepare(fault, "user_limitBoxReward");
        ServerProtocol::user_limitBoxReward();
        ServerProtocol::battle_begin();
        game().setHurried(true);
        outwaitOverlay();
        awaitOtherThreads([this] { return link->isHolding(); });
        link->release();
        game().setHurried(false);
    }
    expectRecovery();
}

INSTANTIATE_TEST_SUITE_P(Connection, AtRequest, withFaults(routesToRequests()), nameOf<>);
INSTANTIATE_TEST_SUITE_P(Connection, OnScreen, withFaults(routesToScreens()), nameOf<IDLE_FAULT_NAMES>);
INSTANTIATE_TEST_SUITE_P(Connection, AtLogin,
                         withFaults({{"ornixhandshake", {}},
                                     {"user_connected", {}},
                                     {"user_login", {}},
                                     {"user_create", {}},
                                     {"user_checkOfflineReward", {}}}),
                         nameOf<>);

TEST_F(ConnectionTest, AFirstConnectThatFailsIsOfferedAgain)
{
    launchBehindLink();
    link->setDown(true);
    game().waitFor(byClass("MyAlertView"));
    EXPECT_TRUE(seesText(tipText(Tip::ConnectFailed)));
    link->setDown(false);
    tap(SURE);
    reachHome();
}

/// The tutorial leaves one thing to touch, so a lesson that cannot be repeated would be the end of it.
class InTutorial : public ConnectionTest, public testing::WithParamInterface<Fault> {
protected:
    void playUntil(const std::function<bool()>& condition)
    {
        for (int moves = 0; !game().stepUntil(condition, GameDriver::FRAMES_PER_SECOND / 4); ++moves) {
            if (moves > 1000)
                throw std::runtime_error("stuck at step " + std::to_string(TutorialManager::shared()->tutStep));
            if (game().session().isWaitingForNetwork())
                continue;
            if (TutorialManager::shared()->tutStep == TutStep::AwaitTalents)
                winFirstMap();
            else
                moveOn(game());
        }
    }

private:
    void winFirstMap()
    {
        const std::string front = frontOf(game()).className;
        if (front == "GameMainLayer")
            game().tap(byImage("zhujiemian_zhandouanniu.png"));
        else if (front == "BattleLayer")
            BattlePlayer(game()).findBattle()->battleEnd(true);
        else
            moveOn(game());
    }
};

TEST_P(InTutorial, EveryLessonCanBeFinished)
{
    launchBehindLink();
    for (const char* command : {"user_generateName", "user_battleEnd", "master_levelUp", "user_levelUpDice",
                                "user_betterBoxReward", "equipment_oneOn", "equipment_autoCombine", "equipment_oneOn",
                                "user_battleBegin", "user_battleEnd", "talent_addPoint"}) {
        SCOPED_TRACE(command);
        prepare(GetParam(), command);
        playUntil([this] { return link->isHolding(); });
        inflict(GetParam());
    }
    playUntil([] { return TutorialManager::shared()->tutStep == TutStep::Finished; });
    expectRecovery();
}

INSTANTIATE_TEST_SUITE_P(Connection, InTutorial,
                         testing::ValuesIn(shortOrLong<std::vector<Fault>>(
                             {RequestLost, ReplyLost}, {RequestLost, ReplyLost, ReplyLate, ForcedLogin})),
                         [](const auto& info) { return FAULT_NAMES[info.param]; });

} // namespace
} // namespace pipwall
