/*
 * Feeds single replies to the client and checks what it makes of them: the messages posted, the
 * alerts and toasts shown, whether the wait for the network ends, and whether a body of the wrong
 * length raises the message box.
 */
#include "../data/ClientFixture.h"

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"

namespace pipwall {
namespace {

class ReturnCommandDataTest : public ClientFixture {
protected:
    // Makes tips read as their number and argument, so the cases do not hang on any wording: "tip
    // 23:5" is tip 23 with the code 5, and "@1" stands where no value was filled in.
    ReturnCommandDataTest() { numberTheTips(); }
};

TEST_F(ReturnCommandDataTest, ARefusalIsToldAndEndsTheWait)
{
    struct Case {
        const char* command;
        int code;
        Texts alerts;
        Texts toasts;
        Posts posted;
    };
    const Case cases[] = {
        {"user_connected", 0, {}, {}, {}},
        {"user_connected", 5, {}, {}, {}},
        {"user_connected", 100, {}, {}, {MSG_USER_CONNECTED}},
        {"user_login", 101, {}, {}, {MSG_USER_NEED_CREATE}},
        {"user_login", 5, {"tip 23:5"}, {}, {}},
        {"user_create", 101, {"tip 24:101"}, {}, {}},
        {"user_generateName", 300, {}, {"tip 54:@1"}, {}},
        {"user_generateName", 301, {"tip 56:301"}, {}, {}},
        {"user_generateName", 302, {}, {"tip 55:@1"}, {}},
        {"user_battleBegin", 100, {}, {"tip 61:@1"}, {}},
        {"user_battleSwap", 100, {"tip 137:100"}, {}, {}},
        {"user_useCdKey", 201, {}, {"tip 112:@1"}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.command + std::to_string(each.code));
        // The wait bears the name of the command, so the reply has to close it, even where it
        // shows and posts nothing.
        WaitForNetwork::addWaitForNetWork(0, each.command);
        EXPECT_EQ(receive(each.command, {each.code}), each.posted);
        EXPECT_EQ(dismiss<MyAlertView>(), each.alerts);
        EXPECT_EQ(dismiss<MyMessageNotice>(), each.toasts);
        EXPECT_TRUE(shown<WaitForNetwork>().empty());
    }
    // None of these replies may have put user data into the model.
    EXPECT_TRUE(model().userData.isNull());
    EXPECT_TRUE(shownMessageBoxes().empty());
}

TEST_F(ReturnCommandDataTest, OnlyAServerErrorEndsTheWaitForAnotherRequest)
{
    WaitForNetwork::addWaitForNetWork(0, "user_fullPs");
    EXPECT_EQ(receive("user_checkOfflineReward", {100}), Posts{MSG_NO_OFFLINE_REWARD});
    EXPECT_EQ(receive("user_totalAtkPowerAdd", {9, 500}), (Posts{{MSG_TOTAL_POWER_CHANGED, 500}}));
    // Both replies were handled, but neither bears the name that is waited for.
    EXPECT_EQ(shown<WaitForNetwork>().size(), 1u);

    receive("er", {0});
    EXPECT_TRUE(shown<WaitForNetwork>().empty());
    receive("er", {103});
    EXPECT_EQ(dismiss<MyAlertView>(), (Texts{"tip 22:0", "tip 15:@1"}));
}

TEST_F(ReturnCommandDataTest, ABodyThatIsNotReadExactlyRaisesTheMessageBox)
{
    receive("unknown", {0});
    receive("user_offline", {1});
    EXPECT_FALSE(GameLayer::instance()->get_needChangGameState());
    EXPECT_TRUE(shownMessageBoxes().empty());

    // Each body holds one number more than is read. The same unknown command passed above with its
    // code alone.
    receive("unknown", {0, 1});
    receive("user_fullPs", {5, 1});
    receive("user_battleBegin", {0, 1});
    ASSERT_EQ(shownMessageBoxes().size(), 3u);
    EXPECT_EQ(shownMessageBoxes()[2].title, "user_battleBegin");
    EXPECT_EQ(shownMessageBoxes()[2].text, "解析协议体可能出现意外, 接口:user_battleBegin");
}

} // namespace
} // namespace pipwall
