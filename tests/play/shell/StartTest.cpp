#include "play_support/PlayTest.h"

#include "Game/data/GameModel.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/GameLayer.h"

namespace pipwall {
namespace {

using StartTest = PlayTest;

TEST_F(StartTest, ASecondStartLogsTheSamePlayerIn)
{
    inEarlierRun([this] {
        play();
        ServerProtocol::generateName("小法师");
        settle();
    });
    play();
    EXPECT_EQ(GameModel::shared()->getUserName(), "小法师");
}

} // namespace
} // namespace pipwall
