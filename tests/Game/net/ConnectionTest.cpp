/*
 * Runs the client against a scripted server on the local machine, from the handshake through
 * requests, replies and pushes to breaks and reconnects. The fixture connects in its constructor,
 * so a test begins with an accepted connection but no handshake; shakeHands() takes it to the
 * point where requests may leave. A break first shows as the socket's pending action, and a frame
 * run by step() then acts on it, which is why tests wait for the break before they step.
 */
#include "NetFixture.h"
#include "ScriptedPeer.h"

#include "../../framework/support/Sandbox.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/net/GameNetController.h"
#include "Game/net/ServerProtocol.h"
#include "Game/net/ZrTCPSocketHandShake.h"

namespace pipwall {
namespace {

using namespace std::string_literals;

// These are 25 bytes with zeros among them. Without the s suffix the text would end at the first
// zero.
const Bytes CHALLENGE = "ornixhandshake...\x00\x00\x01\x00\x00\x01\xff\xfe"s;
constexpr std::size_t ANSWER_SIZE = 23;
// The length 0x26 is 38 and counts what lies between itself and End: 4 bytes for 1000005, 8 zero
// bytes, 4 for the name's length, 14 for the name, 4 for the body's length and 4 for the body.
const Bytes USER_CONNECTED = "Start\0\0\0\x26\0\x0F\x42\x45\0\0\0\0\0\0\0\0\0\0\0\x0E"
                             "user_connected\0\0\0\x04\0\0\0\0End"s;

Bytes frameOf(const std::string& command, const Fields& body)
{
    return bytesOf(encodeFrame(command, wire(body), 1000005, 0));
}

Bytes powerPush(int delta)
{
    return frameOf("user_totalAtkPowerAdd", {0, delta});
}

class ConnectionTest : public NetFixture {
protected:
    ConnectionTest()
    {
        answerCommands([](const std::string&, const std::string&) { return "1.0.5"; });
        numberTheTips();
        gameServer().connect("127.0.0.1", peer.port());
        peer.accept();
    }

    /// What the client says, once it has run the frames that it needs to say anything.
    Bytes hear(std::size_t count)
    {
        EXPECT_TRUE(stepUntil([&] { return peer.hasData(); }));
        return peer.receive(count);
    }

    Bytes challenge()
    {
        peer.send(CHALLENGE);
        return hear(ANSWER_SIZE);
    }

    // ASSERT needs a void function, and a failure returns only from here, so the calling test goes
    // on.
    void shakeHands()
    {
        ASSERT_EQ(challenge().size(), ANSWER_SIZE);
        peer.send("ornixhandshakeok");
        ASSERT_EQ(hear(USER_CONNECTED.size()), USER_CONNECTED);
        peer.send(frameOf("user_connected", {0}));
        ASSERT_TRUE(stepUntil([] { return !gameServer().hasUnansweredRequest(); }));
    }

    void acceptReconnect()
    {
        ASSERT_TRUE(stepUntil([&] { return peer.isCalled(); }));
        peer.accept();
    }

    static bool breakIsNoticed()
    {
        return waitUntil([] { return socket().getNetStateChangeAction() == NET_ACTION_RECONNECT; });
    }

    ScriptedPeer peer;
};

TEST_F(ConnectionTest, NothingButAnswersLeavesBeforeTheHandshakeHasSucceeded)
{
    // Asked for before the handshake, this request must be held back: the first bytes heard are
    // the answer, and the first frame is user_connected.
    ServerProtocol::show_adsOver();
    EXPECT_TRUE(gameServer().hasUnansweredRequest());

    const Bytes answer = challenge();
    EXPECT_EQ(answer.substr(0, 14), "ornixhandshake");
    EXPECT_EQ(answer.substr(17, 4), "\x5a\x79\x61\x2d");

    peer.send("ornixhandshakeok and more");
    EXPECT_EQ(hear(USER_CONNECTED.size()), USER_CONNECTED);
    EXPECT_EQ(shown<WaitForNetwork>().size(), 1u);
}

TEST_F(ConnectionTest, TheFourthChallengeClosesTheConnectionForGoodEvenAcrossAReconnect)
{
    // None of these counts as a challenge: one is a byte short, one has a byte in front and one is
    // empty.
    for (const Bytes& ignored : {CHALLENGE.substr(0, 24), "X" + CHALLENGE, Bytes()}) {
        ZrInputStream chunk = streamOf(ignored);
        ZrTCPSocketHandShake::shared()->DeCodeHandShakeBuf(chunk);
    }
    challenge();
    challenge();
    peer.hangUp();
    acceptReconnect();
    // This is the third challenge, as the two before the break still count. The fourth brings no
    // bytes, but hear() still needs hasData() to hold, so a closed connection must satisfy it too.
    EXPECT_EQ(challenge().size(), ANSWER_SIZE);
    EXPECT_EQ(challenge(), "");

    step();
    EXPECT_FALSE(socket().getIsConnected() || peer.isCalled());
}

TEST_F(ConnectionTest, ARequestIsUnansweredUntilItsOwnOrALaterReply)
{
    shakeHands();
    GameLayer::instance()->set_userId(7);
    ServerProtocol::check_achieveUnlock(1, 5);
    EXPECT_TRUE(shown<WaitForNetwork>().empty());
    ServerProtocol::equip_autoPack(2, jsonList(jsonList(1, 41)), {});
    // Each body starts with the user id 7. A list is sent as its count and elements, so [[1, 41]]
    // becomes 1, 2, 1, 41, and the empty last argument becomes 0.
    const Bytes sent =
        frameOf("achieve_checkUnlock", {7, 1, 5}) + frameOf("equipment_autoPack", {7, 2, 1, 2, 1, 41, 0});
    EXPECT_EQ(hear(sent.size()), sent);

    // A push answers no request, so both stay open.
    peer.send(powerPush(1));
    ASSERT_TRUE(stepUntil([] { return model().totalAtkPower == 1; }));
    EXPECT_TRUE(gameServer().hasUnansweredRequest());

    // Only the second request gets a reply, and that settles the earlier one as well.
    peer.send(frameOf("equipment_autoPack", {0, 2, 0, 0}));
    EXPECT_TRUE(stepUntil([] { return !gameServer().hasUnansweredRequest(); }));
    EXPECT_TRUE(shown<WaitForNetwork>().empty());
}

TEST_F(ConnectionTest, StreamsLargerThanAnyBufferPassWholeAndInOrder)
{
    shakeHands();
    const std::string code(8'000'000, 'x');
    ServerProtocol::use_cdKey(code);
    const Bytes request = frameOf("user_useCdKey", {0, code});
    // Comparing inside EXPECT_TRUE keeps a failure from printing millions of bytes.
    EXPECT_TRUE(hear(request.size()) == request);

    Bytes pushes;
    Posts expected;
    // Counting the deltas up makes a lost, repeated or swapped frame show in the posts. At 61
    // bytes each, the pushes come to 122,000 bytes.
    for (int delta = 1; delta <= 2000; ++delta) {
        pushes += powerPush(delta);
        expected.emplace_back(MSG_TOTAL_POWER_CHANGED, delta);
    }
    peer.send(pushes);
    ASSERT_TRUE(stepUntil([&] { return posts().size() == expected.size(); }));
    EXPECT_EQ(posts(), expected);
}

TEST_F(ConnectionTest, FramesMayBeJoinedAndCutAtAnyByte)
{
    shakeHands();
    Posts expected;
    // posts() is not emptied between cuts, so expected has to grow along with it.
    const auto expectPush = [&](int delta) {
        expected.emplace_back(MSG_TOTAL_POWER_CHANGED, delta);
        return stepUntil([&] { return posts() == expected; });
    };
    const Bytes second = powerPush(2);
    for (std::size_t cut = 1; cut < second.size(); ++cut) {
        // The whole frame in front shows when the chunk has been read, so the rest comes in a chunk of its own.
        peer.send(powerPush(1) + second.substr(0, cut));
        ASSERT_TRUE(expectPush(1)) << cut;
        peer.send(second.substr(cut));
        ASSERT_TRUE(expectPush(2)) << cut;
    }
}

TEST_F(ConnectionTest, StoppingDoesNotWaitForAServerThatReadsNothing)
{
    shakeHands();
    ServerProtocol::use_cdKey(std::string(15'000'000, 'x'));
    // One byte heard proves that sending has begun. The peer then reads no more, so stop() must
    // give up on the rest.
    hear(1);
    socket().stop();
    EXPECT_FALSE(socket().getIsConnected() || gameServer().hasUnansweredRequest());
    EXPECT_FALSE(socket().connectTo("127.0.0.1", peer.port()));
}

TEST_F(ConnectionTest, TheServersLastWordsAreDeliveredAndItsHalfFrameForgotten)
{
    shakeHands();
    // The 20 bytes end inside the header, one short of the name's length. Kept over the break,
    // they would swallow the start of the next connection's first frame.
    peer.send(frameOf("user_offline", {0}) + powerPush(1).substr(0, 20));
    peer.hangUp();
    ASSERT_TRUE(breakIsNoticed());
    step();
    EXPECT_TRUE(GameLayer::instance()->get_needChangGameState());
    EXPECT_EQ(GameLayer::instance()->getLoginReson(), LOGIN_REASON_OTHER_DEVICE);

    peer.accept();
    shakeHands();
}

TEST_F(ConnectionTest, ABadFrameCostsTheConnectionAndIsNotDispatched)
{
    Bytes wrongEnd = powerPush(1);
    wrongEnd.back() = '?';
    // The first frame is wrong from its first byte, the second only in its last. Each round ends
    // by accepting the connection on which the next handshake takes place.
    for (const Bytes& bad : {"?" + powerPush(1), wrongEnd}) {
        shakeHands();
        peer.send(bad);
        acceptReconnect();
    }
    EXPECT_EQ(model().totalAtkPower, 0);
}

TEST_F(ConnectionTest, DisconnectingCancelsAPendingReconnect)
{
    shakeHands();
    peer.goAway();
    ASSERT_TRUE(breakIsNoticed());
    step();
    gameServer().disconnect();
    // The peer returns only after disconnect(), so that a leftover attempt would have something to
    // reach.
    peer.comeBack();
    step();
    EXPECT_FALSE(peer.isCalled());
    EXPECT_EQ(socket().getRetryTimes(), 0);
}

TEST_F(ConnectionTest, ABreakThatWasExpectedBringsNoReconnect)
{
    socket().setNeedReconnect(false);
    peer.hangUp();
    // The flag covers a single break: it turns true again once that break has been handled, which
    // is the signal awaited here.
    ASSERT_TRUE(waitUntil([] { return socket().getNeedReconnect(); }));
    step();
    EXPECT_FALSE(peer.isCalled());
}

TEST_F(ConnectionTest, AfterThreeFailedAttemptsOneAlertOffersToTryAgain)
{
    shakeHands();
    peer.goAway();
    ASSERT_TRUE(breakIsNoticed());
    // Three frames make one silent attempt each; the alert comes with the fourth.
    for (int attempt = 0; attempt < 3; ++attempt)
        step();
    EXPECT_TRUE(shown<MyAlertView>().empty());
    step();
    EXPECT_EQ(shown<MyAlertView>().size(), 1u);
    // Reporting the loss again must not stack a second alert.
    gameServer().onLoseConnection();
    ASSERT_EQ(shown<MyAlertView>().size(), 1u);

    MyAlertView* alert = shown<MyAlertView>().front();
    alert->buttTag = MyAlertView::TAG_SURE;
    gameServer().AlertViewButtDown(alert);
    EXPECT_TRUE(shown<MyAlertView>().empty());
    step();
    // Agreeing starts the count anew, so the next failed attempt is number 1.
    EXPECT_EQ(socket().getRetryTimes(), 1);

    peer.comeBack();
    acceptReconnect();
    EXPECT_EQ(socket().getRetryTimes(), 0);
    shakeHands();
}

TEST_F(ConnectionTest, AnAlertThatWentWithTheGameStateDoesNotBlockTheNext)
{
    gameServer().onLoseConnection();
    // The alert vanishes here without a button press, so a mere flag saying that it is open would
    // block the next one.
    GameLayer::instance()->removeAllChildren();
    gameServer().onLoseConnection();
    EXPECT_EQ(dismiss<MyAlertView>(), Texts{"当前网络不可用，请切换网络环境重试"});
}

TEST_F(ConnectionTest, AChangeOfGameStatePutsBackTheAlertOfAConnectionThatIsStillLost)
{
    gameServer().onLoseConnection();
    GameLayer::instance()->removeAllChildren();
    gameServer().reopenReconnectAlert();
    MyAlertView* alert = shown<MyAlertView>().at(0);
    alert->buttTag = MyAlertView::TAG_SURE;
    gameServer().AlertViewButtDown(alert);
    // Once the player has agreed to try again, the alert must not return.
    gameServer().reopenReconnectAlert();
    EXPECT_TRUE(shown<MyAlertView>().empty());
}

TEST_F(ConnectionTest, AFailedConnectEndsTheWaitWithAToast)
{
    peer.goAway();
    WaitForNetwork::addWaitForNetWork(0, "connect");
    gameServer().connect("127.0.0.1", peer.port());

    EXPECT_FALSE(socket().getIsConnected());
    // Unlike a break, a connect that fails outright leaves no reconnect pending.
    EXPECT_EQ(socket().getNetStateChangeAction(), NET_ACTION_NONE);
    EXPECT_TRUE(shown<WaitForNetwork>().empty());
    EXPECT_EQ(dismiss<MyMessageNotice>(), Texts{"tip 18:@1"});
}

TEST_F(ConnectionTest, AChangeOfTheNetworkStateIsPostedOnTheEnginesThread)
{
    std::thread([] {
        // Three calls make two changes, since the second wifi changes nothing.
        for (const char* state : {"wifi", "wifi", "none"})
            GameNetController::shared()->setNetState(state);
    }).join();
    EXPECT_EQ(GameNetController::shared()->getNetState(), "none");
    // The thread has ended, yet nothing is posted until a frame runs here.
    EXPECT_EQ(posts(), Posts{});

    for (int frame = 0; frame < 10; ++frame)
        step();
    // Parentheses ask for two equal posts, where braces would list the elements.
    EXPECT_EQ(posts(), Posts(2, MSG_NET_STATE_CHANGED));
}

} // namespace
} // namespace pipwall
