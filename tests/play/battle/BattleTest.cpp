// Whole battles, played by touches alone.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMaster.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/core/Random.h"
#include "framework/core/ZrMessageManager.h"
#include "play_support/PlayTest.h"
#include "tools/bot/BattlePlayer.h"

#include <fstream>
#include <sstream>

namespace pipwall {
namespace {

using testing::Contains;
using testing::MatchesRegex;

constexpr char REVIVE_BY_AD[] = "fuhuo_mianfeianniu.png";
constexpr char REVIVE_BY_DIAMONDS[] = "fuhuo_zuanshianniu.png";
// Maps count from 900001, so withMapsCleared(9) puts the player on 900001 + 9 = 900010.
constexpr int LAST_MAP = 900010;

// A test enters a battle, fights, awaits the result and goes home, in that order. The battle is
// held by a weak reference, which findBattle must set before the other helpers use it, and which
// reads as false once the layer is gone.
class BattleTest : public PlayTest {
protected:
    /// A new player's mages on the last map.
    static Edits outmatched() { return {server::pastTutorial(), server::withMapsCleared(9)}; }

    void enterBattle()
    {
        tap("zhujiemian_zhandouanniu.png");
        findBattle();
    }

    void findBattle()
    {
        game().waitFor(byImage(BattlePlayer::BUFF_CARD));
        battle = BattlePlayer(game()).findBattle();
    }

    void takeAnyCard() { BattlePlayer(game()).takeAnyCard(); }

    enum class Effort { None, Full };

    /// Until the battle ends, or for that many turns of half a second and a move.
    void fight(Effort effort, int turns = 2000)
    {
        // At the default this gives up after 2000 * 0.5 = 1000 seconds of waiting, so that a
        // battle which never ends cannot hang the test.
        for (int turn = 0; turn < turns && !battle->hasEnded(); ++turn) {
            if (effort == Effort::Full)
                BattlePlayer(game()).takeTurn();
            else
                takeAnyCard();
            wait(0.5f);
        }
    }

    /// The gold that the result shows.
    int awaitResult(const std::string& skeleton)
    {
        game().waitFor(byImage(skeleton));
        game().waitFor(byImage("sureBtn.png"));
        settle();
        shot("result_" + skeleton);
        // The last text in the layer has to be the gold, since stoi throws on anything that does
        // not start with a number.
        return std::stoi(textsIn("BattleResultLayer").back());
    }

    void goHome(const std::string& button)
    {
        tap(button);
        game().waitFor(byClass("GameMainLayer"));
        // The weak reference does not keep the layer alive, so it is still set only if something
        // else does.
        EXPECT_FALSE(battle) << "something keeps the battle alive";
    }

    /// Everything on the field and the board.
    std::string situation() const
    {
        std::ostringstream text;
        // Drawing a number shows how far the random sequence has got, so two battles that look
        // alike but drew differently still differ. It also moves the sequence on by one.
        text << battle->getCurrentWave() << ' ' << battle->getWallHp() << ' ' << Random::next();
        for (const DiceMonster* monster : battle->getMonsters())
            text << ' ' << monster->getHp() << '@' << monster->getPositionX() << ',' << monster->getPositionY();
        return text.str();
    }

    WeakRef<BattleLayer> battle;
};

TEST_F(BattleTest, AWinOpensTheNextMapAndAnAdMultipliesItsRewards)
{
    play({server::pastTutorial(), server::withLevels(10)});
    const int gold = user("user_gold");
    const int map = user("user_mapProgress");
    enterBattle();
    shot("buffs_before");
    fight(Effort::Full);
    const int won = awaitResult("shengli");
    EXPECT_GT(won, 0);
    EXPECT_EQ(user("user_gold"), gold + won);

    // The ad has not been asked for yet, so the message must leave the reward as it is.
    ZrMessageManager::shared()->postMessage(MSG_TIMES_REWARD_OK); // another popup's answer
    EXPECT_TRUE(seesText(std::to_string(won)));

    tap("sanbeianniu.png");
    // The multiplied reward replaces the first one. With 100 won and a factor of 3, say, the
    // player ends up with gold + 300, not gold + 400.
    const int multiplied = won * gameConfig("battleRewardTimes").asInt();
    EXPECT_TRUE(seesText(std::to_string(multiplied)));
    EXPECT_FALSE(sees("sanbeianniu.png"));
    goHome("sureBtn.png");

    // A fresh login replaces what the game remembers with what the server stored.
    logInAgain();
    EXPECT_EQ(user("user_gold"), gold + multiplied);
    EXPECT_EQ(user("user_mapProgress"), map + 1);
    EXPECT_THAT(sent("recordEvent"), Contains("event_battleRewardTimes"));
    EXPECT_THAT(sent("recordEventWIthLable"),
                Contains(MatchesRegex("event_unlockMapProgress.*普通模式" + std::to_string(map + 1))));
}

TEST_F(BattleTest, AnAdRevivesOnceAndTheLossKeepsTheBestWave)
{
    play(outmatched());
    enterBattle();
    fight(Effort::None);
    shot("revive");
    tap(REVIVE_BY_AD);
    EXPECT_EQ(battle->getWallHp(), battle->getWallHpMax());

    // The second loss has to lead straight to the result, with no offer to tap away.
    fight(Effort::None);
    const int wave = battle->getCurrentWave();
    // A new player's best wave is 1, so a loss in the first wave would prove nothing below.
    EXPECT_GT(wave, 1);
    awaitResult("shibai");
    goHome("sureBtn.png");

    logInAgain();
    EXPECT_EQ(user("user_bestWave"), wave);
    EXPECT_EQ(user("user_mapProgress"), LAST_MAP);
    EXPECT_THAT(sent("recordEvent"), Contains("event_battleRevive"));
    EXPECT_THAT(sent("recordEventWIthLable"), Contains(MatchesRegex("event_battleFailed.*普通模式900010")));
}

TEST_F(BattleTest, DiamondsRevive)
{
    Edits edits = outmatched();
    edits.push_back(server::rich());
    play(edits);
    const int diamonds = user("user_diamond");
    enterBattle();
    fight(Effort::None);
    tap(REVIVE_BY_DIAMONDS);
    EXPECT_TRUE(game().stepUntil([&] { return !battle->isPaused(); }));

    logInAgain();
    EXPECT_EQ(user("user_diamond"), diamonds - gameConfig("reviveCost").asInt());
}

TEST_F(BattleTest, WithoutTheDiamondsTheOfferLapses)
{
    Edits edits = outmatched();
    edits.push_back([](server::Player& player) { player.diamonds = 0; });
    play(edits);
    enterBattle();
    fight(Effort::None);
    tap(REVIVE_BY_DIAMONDS);
    EXPECT_TRUE(seesText(tipText(Tip::NotEnoughDiamonds)));

    // The refusal leaves the offer open with its countdown running. If that is 10 seconds, say,
    // the offer is still there after 9 and has given way to the loss after 10.
    wait(gameConfig("reviveCountDown").asFloat() - 1);
    EXPECT_TRUE(isOpen("BattleReviveLayer"));
    wait(1);
    EXPECT_TRUE(sees("shibai"));
    EXPECT_FALSE(isOpen("BattleReviveLayer"));
}

TEST_F(BattleTest, APauseHoldsEverythingAndAQuitReportsNothing)
{
    play({server::pastTutorial()});
    const int gold = user("user_gold");
    enterBattle();
    tap("sanxuanyibuff_quandouyao.png");
    EXPECT_TRUE(sees("zidonghecheng_kai.png"));
    fight(Effort::None, 60);
    // Ends in a moment of play with a target on the field, so that there is something for the
    // pause to hold and for the resumed battle to move.
    while (battle->isPaused() || !battle->hasLiveTarget())
        fight(Effort::None, 1);

    tap("backBtn.png");
    shot("pause");
    const auto field = [&] {
        // The draw in situation is the same after each seeding, so two results differ only by the
        // wave, the wall or the monsters.
        Random::seed(0);
        return situation();
    };
    const std::string held = field();
    wait(60);
    EXPECT_EQ(field(), held);
    tap("zhanting_fanhuiannu.png");
    wait(1);
    EXPECT_NE(field(), held);

    // Another offer of cards may have opened in that second of play, in front of the pause button.
    takeAnyCard();
    tap("backBtn.png");
    goHome("zhanting_tuichuanniu.png");
    logInAgain();
    EXPECT_EQ(user("user_gold"), gold);
    EXPECT_EQ(user("user_bestWave"), 1);
    EXPECT_THAT(sent("recordEvent"), Contains("event_battlePauseAndExit"));
}

TEST_F(BattleTest, TheGoldBattleRunsOutItsTime)
{
    play({server::pastTutorial()});
    const int gold = user("user_gold");
    tap("zhujiemian_youcetanchuanniu.png");
    wait(1);
    tap("zhujiemian__huodongfubenanniu.png");
    game().tap(game().findAll(byImage("tiaozhananniu.png")).at(0).rect.center()); // the other entries are closed
    findBattle();
    EXPECT_TRUE(seesText("01:30"));
    takeAnyCard();
    tap("backBtn.png");
    ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD);
    EXPECT_FALSE(isOpen("OfflineRewardLayer"));
    tap("zhanting_fanhuiannu.png"); // the pause popup has stayed
    // About 20 of the 90 seconds, for a picture from the middle.
    fight(Effort::Full, 40);
    shot("gold_battle");
    fight(Effort::Full);
    EXPECT_TRUE(seesText("00:00"));
    const int won = awaitResult("shengli");
    EXPECT_GT(won, 0);
    goHome("sureBtn.png");
    game().waitFor(byClass("SpecialBattleEntranceLayer"));

    logInAgain();
    EXPECT_EQ(user("user_gold"), gold + won);
}

TEST_F(BattleTest, TheSameSeedAndTouchesGiveTheSameBattle)
{
    const auto playAMinute = [&] {
        play({server::pastTutorial(), server::withMapsCleared(4), server::withLevels(8)});
        enterBattle();
        fight(Effort::Full, 100);
        return situation();
    };
    const TemporaryFolder folder;
    const std::string file = std::string(folder.path()) + "/situation";
    // The earlier run hands its situation over in a file. It is a single line, so one getline
    // reads it whole.
    inEarlierRun([&] { std::ofstream(file) << playAMinute(); });

    std::string earlier;
    std::getline(std::ifstream(file), earlier);
    EXPECT_EQ(playAMinute(), earlier);
    shot("mid_battle");
}

} // namespace
} // namespace pipwall
