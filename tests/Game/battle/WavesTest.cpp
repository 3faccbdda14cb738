/*
 * Runs battles of five one-group waves and checks when waves come, what they pay, and how the
 * choice of a buff holds up the battle. The fixture makes each wave drop a known amount and sets
 * the dice cost so high that the coin bar shows the full income. Tests change the tables first,
 * start the battle, then drive it by ticks, taps and clearField, and read the outcome from the
 * battle or the screen.
 */
#include "Arena.h"

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/shell/ScreenUI.h"
#include "framework/core/ZrMessageManager.h"
#include "framework/widgets/ZrProgressBar.h"

#include <set>

namespace pipwall {
namespace {

constexpr char CARD[] = "sanxuanyibuff_kapianditu.png";

class WavesTest : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        Json::Value group = dummy();
        group["dropInfo"] = json("[[1, 1, 10, 10]]");
        setWaves(jsonList(jsonList(group), jsonList(group), jsonList(group), jsonList(group), jsonList(group)));
        GameStatic::shared()->mapCfg.edit(MAP, "waveInterval") = 30;
        config("rollDiceCostBase") = 100000; // the bar then shows every coin earned
    }

    double coins() const { return battle->coinBar->getProgress(); }

    void clearField()
    {
        // The number is read before the hits, because the wait below ends on a change from it or,
        // after the fifth wave, on the end of the battle.
        const int wave = battle->getCurrentWave();
        for (DiceMonster* monster : battle->getMonsters())
            monster->setHp(FULL_HP);
        await([&] { return battle->getCurrentWave() != wave || battle->hasEnded(); });
    }

    /// Leaves only the first rows in the in-battle pool, and opens its popup.
    void offerBuffs(int poolSize)
    {
        GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_IN_BATTLE].resize(poolSize);
        config("buffPerWave") = 1;
        beginWithWaves();
        battle->checkWave(false);
    }

    std::set<int> cardRows()
    {
        // A set drops repeats, so its size also shows whether one draw held the same row twice.
        std::set<int> rows;
        for (const NodeInfo& card : game().findAll(byClass("ZrButton").inside(byClass("BattleBuffSelectLayer")))) {
            if (card.image == CARD)
                rows.insert(card.node->getTag());
        }
        return rows;
    }
};

TEST_F(WavesTest, WavesComeByTheClockOrEarlyForADwindlingReward)
{
    config("quickWaveCD") = 5;
    config("quickWaveCoinBase") = 100;
    config("quickWaveCoinRewardRate") = 20;
    config("quickWaveCoinLoseRate") = 0.1;
    setAchievement(ACHIEVE_WAVE_COINS, 1000);
    setAchievement(ACHIEVE_QUICK_WAVE_HEAL, 7);
    beginWithWaves();
    battle->setHp(100);
    clearField();
    // The opening wave paid its 1000; the second, brought on by the clear, added nothing.
    EXPECT_EQ(coins(), 1000) << "no reward has been worked out yet, and only timed waves pay";

    ticks(599);
    EXPECT_EQ(battle->getCurrentWave(), 2);
    ticks(1);
    EXPECT_TRUE(seesText("第3波"));

    wait(6.1f);
    battle->getMonsters()[0]->setState(MONSTER_STATE_DEAD);
    battle->getMonsters()[1]->setState(MONSTER_STATE_DEAD);
    game().step();
    EXPECT_EQ(coins(), 2000 + 126);
    // 907 is 1000 less the 100 taken off above, plus a single heal of 7.
    EXPECT_EQ(battle->getWallHp(), 907);
    clearField();
    EXPECT_EQ(coins(), 2000 + 126 + 126) << "the last reward is paid again";

    clearField();
    EXPECT_TRUE(sees("shengli"));
}

TEST_F(WavesTest, MonstersStartInsideTheWaveAreaEvenWhenItIsTooNarrow)
{
    GameStatic::shared()->mapCfg.edit(MAP, "waveArea") = jsonList(600, 610);
    beginWithWaves();
    const DiceMonster* monster = battle->getMonsters().front();
    // 605 is the middle of 600 to 610. One monster width is allowed to either side, so the exact
    // starting point is left open.
    EXPECT_NEAR(monster->getPositionX(), 605, monster->getWidth());
    EXPECT_EQ(monster->getPositionY(), 2208);
}

TEST_F(WavesTest, TheBuffsBeforeTheBattleRaiseCoinsAndDrops)
{
    config("monsterDropCoin") = 5;
    // Each round changes one figure only: 20 percent on 5 coins gives 6 with the gold still at 10,
    // and a multiplier of 2 gives 20 gold with the coins still at 5.
    for (const auto& [type, value, coinsEach, goldEach] :
         {std::tuple{BUFF_KILL_COINS, 20, 6, 10}, {BUFF_DROP_MULTIPLIER, 2, 5, 20}}) {
        const int gold = user("user_gold");
        beginWithWaves(type, value);
        clearField();
        EXPECT_EQ(coins(), coinsEach);
        winAndReport();
        EXPECT_EQ(user("user_gold"), gold + goldEach);
    }
}

TEST_F(WavesTest, ABuffIsOfferedEveryFewWavesAndHoldsTheBattleUntilItIsChosen)
{
    config("buffPerWave") = 3;
    GameStatic::shared()->battleBuffCfg.edit()[BUFF_POOL_IN_BATTLE] =
        json(R"([{"effectType": 9, "effectValue": [4], "picName": "buff_9.png", "des": "a"}])");
    config("buffSwapSpeedUpTimePlusRate") = 3;
    beginWithWaves();
    clearField();
    clearField();
    EXPECT_FALSE(battle->isPaused());
    clearField();

    ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD);
    ScreenUI::instance()->removeGameLayerChild(
        static_cast<Layer*>(game().waitFor(byClass("OfflineRewardLayer")).node.get()));
    tap("zhanting_fanhuiannu.png");
    EXPECT_TRUE(battle->isPaused()) << "leaving the pause popup does not skip the choice";

    tap(CARD);
    shot("speed_up_offer");
    tap("swapSpeed2Get.png");
    // The only card in the pool is worth 4, and the rate of 3 makes that 12.
    game().waitFor(byText("12.0"));
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
}

TEST_F(WavesTest, ARedrawShowsOtherCardsAsFarAsThePoolHasAny)
{
    // Keep the sizes falling: the pool is cut in place, and resize would fill a larger one with
    // null rows.
    for (const auto& [poolSize, shown, seenInTwoDraws] : {std::tuple{6, 3u, 6u}, {4, 3u, 4u}, {2, 2u, 2u}}) {
        offerBuffs(poolSize);
        for (int redraw = 0; redraw < 3; ++redraw) {
            std::set<int> seen = cardRows();
            EXPECT_EQ(seen.size(), shown);
            tap("sanxuanyibuff_huanyipi.png");
            wait(0.5f);
            // After the merge the set holds both draws: 3 + 3 for six rows, 3 + 1 new for four,
            // and nothing new for two.
            seen.merge(cardRows());
            EXPECT_EQ(seen.size(), seenInTwoDraws);
        }
    }
    offerBuffs(0);
    EXPECT_FALSE(battle->isPaused());
}

TEST_F(WavesTest, AWallThatFallsAsABuffIsOfferedEndsTheBattleForGood)
{
    config("reviveTimesMax") = 0;
    offerBuffs(6);
    registerWithServer();
    // setHp takes its argument off the wall, so passing all that is left brings it down. With no
    // revives allowed, that ends the battle.
    battle->setHp(battle->getWallHp());
    EXPECT_FALSE(isOpen("BattleBuffSelectLayer"));

    battle->checkWave(true);
    battle->selectBuffInBattleOver(BUFF_FIRE_ULTIMATE, 1);
    battle->battleEnd(true);
    EXPECT_TRUE(battle->isPaused());
    EXPECT_EQ(battle->getCurrentWave(), 2);
    EXPECT_FALSE(sees("1_mofazhen"));
    EXPECT_FALSE(sees("shengli"));

    game().waitFor(byImage("sureBtn.png")); // the result is not frozen
    settle();
    tap("sureBtn.png");
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
}

} // namespace
} // namespace pipwall
