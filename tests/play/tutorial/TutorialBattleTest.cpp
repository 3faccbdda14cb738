// The script of the first battle.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceBullet.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceItem.h"
#include "Game/ScreenGameLayer/UI/battle/units/DiceMonster.h"
#include "Game/shell/TutorialManager.h"
#include "play_support/PlayTest.h"
#include "tools/bot/TutorialPlayer.h"

namespace pipwall {
namespace {

using testing::ElementsAre;

// These are the cells that `board` calls "0-3" and "1-0", column first.
constexpr Vec2 UPPER_DIE{columnX(0), rowY(3)};
constexpr Vec2 LOWER_DIE{columnX(1), rowY(0)};

int step()
{
    return TutorialManager::shared()->tutStep;
}

class TutorialBattleTest : public PlayTest {
protected:
    void startAndPlayTo(int lastStep)
    {
        play({server::atTutorialStep(TutStep::NameChosen)});
        playTo(lastStep);
    }

    void playTo(int lastStep) { TutorialPlayer(game()).playTo(lastStep); }
    // Looked up anew on each call, because a new login replaces the battle. There must be one on
    // the screen, as the result is dereferenced at once.
    BattleLayer& battle() { return *BattlePlayer(game()).findBattle(); }

    /// The faces on the board, each as "cell:element/pips".
    std::vector<std::string> board()
    {
        std::vector<std::string> faces;
        for (int cell = 0; cell < BOARD_SIZE * BOARD_SIZE; ++cell) {
            // The quotient is the column here, so the board is read column by column, each from
            // row 0 up. The expected lists rely on this: "0-3" comes before "1-0".
            const std::string key = cellKey(cell / BOARD_SIZE, cell % BOARD_SIZE);
            if (const DiceItem* die = battle().getDiceWithCoordinate(key)) {
                faces.push_back(key + ':' + std::to_string(die->getType()) + '/' + std::to_string(die->getNum()));
                // Reading the board also checks that each die lies on its own cell, so one left
                // lying elsewhere fails even if its entry is right.
                EXPECT_EQ(die->getPosition(), die->getOriginPos()) << key;
            }
        }
        return faces;
    }

    /// Plays up to the fight, and on until the first of its monsters is hurt.
    std::vector<RefPtr<DiceMonster>> awaitFirstHit(int fight)
    {
        playTo(fight);
        // These references keep the monsters alive for the caller even if the hit removes them
        // from the battle. Monsters that appear later are not in the list.
        const std::vector<RefPtr<DiceMonster>> monsters = battle().getMonsters();
        const auto isHurt = [](const DiceMonster* monster) { return monster->getHp() < monster->getHpMax(); };
        EXPECT_TRUE(game().stepUntil([&] { return std::ranges::any_of(monsters, isHurt); }));
        return monsters;
    }

    /// Nothing in this battle can do it.
    void breakTheWall()
    {
        // Passes all the hp that the wall has left, then waits until the revival popup is up.
        battle().setHp(battle().getWallHp());
        game().waitFor(byClass("BattleReviveLayer"));
    }
};

TEST_F(TutorialBattleTest, OnlyTheShownDragMergesTheFirstPair)
{
    startAndPlayTo(TutStep::FirstMerge);
    EXPECT_TRUE(battle().getBullets().empty()) << "empty cells do not fire yet";
    EXPECT_FALSE(sees("backBtn.png"));

    // In turn: the right pair in reverse, a die onto itself, a die onto the empty cell 4-4, and a
    // die to a bare point. Each has to leave both dice as they were.
    const std::pair<Vec2, Vec2> wrongDrags[] = {
        {LOWER_DIE, UPPER_DIE}, {UPPER_DIE, UPPER_DIE}, {UPPER_DIE, {columnX(4), rowY(4)}}, {UPPER_DIE, {600, 1500}}};
    for (const auto& [from, to] : wrongDrags) {
        game().drag(from, to);
        EXPECT_THAT(board(), ElementsAre("0-3:2/1", "1-0:2/1"));
    }
    EXPECT_EQ(step(), TutStep::FirstMerge);

    game().drag(UPPER_DIE, LOWER_DIE);
    // Two dice of element 2 with 1 pip each have become one with 2 pips, in the cell of the die
    // that was dragged onto.
    EXPECT_THAT(board(), ElementsAre("1-0:2/2"));
    EXPECT_EQ(step(), TutStep::FirstMerge + 1);
    EXPECT_FALSE(sees(POINTING_HAND));
}

/// By the window's height, on which it depends where the sweep line stands after the first fight.
class ElementLessonTest : public TutorialBattleTest, public testing::WithParamInterface<int> {};

TEST_P(ElementLessonTest, EachElementDoesWhatItsTipPromises)
{
    // The size is read at the launch, so it has to be set before the game starts.
    options.size = PixelSize{540, GetParam()};
    startAndPlayTo(TutStep::FirstMerge);
    const auto isDying = testing::Truly([](const DiceMonster* monster) { return monster->isDying(); });
    // The wait ends as soon as one monster is hurt, so finding both dying shows that the first hit
    // reached them together.
    EXPECT_THAT(awaitFirstHit(TutStep::ThunderFight), ElementsAre(isDying, isDying));

    playTo(TutStep::FireFight);
    game().waitFor(byClass("DiceBullet"));
    // The kind of attack has to be read while the bullet is still in flight, before the wait for
    // the hit.
    EXPECT_EQ(battle().getBullets().front()->getAtkType(), ATTACK_BLAST);
    EXPECT_THAT(awaitFirstHit(TutStep::FireFight), ElementsAre(isDying, isDying, isDying));

    playTo(TutStep::WaterFight - 1);
    wait(2);
    // The shield is seen standing before the fight; otherwise the 0 after the hit would prove
    // nothing. The chant below is checked in the same way.
    EXPECT_GT(battle().getMonsters().front()->getShieldHp(), 0);
    EXPECT_EQ(awaitFirstHit(TutStep::WaterFight).front()->getShieldHp(), 0);

    playTo(TutStep::WindFight);
    EXPECT_TRUE(battle().getMonsters().front()->isInChant());
    EXPECT_FALSE(awaitFirstHit(TutStep::WindFight).front()->isInChant());

    awaitFirstHit(TutStep::EarthFight);
    EXPECT_EQ(game().findAll(byClass("SpineModel").inside(byClass("DiceMonster"))).size(), 2)
        << "itself and the thorns";

    playTo(TutStep::GrayDiceAppear);
    // The elements 1 to 5 are there once each, and only the die merged at the beginning has 2
    // pips.
    EXPECT_THAT(board(), ElementsAre("0-3:1/1", "1-0:2/2", "2-1:3/1", "3-4:4/1", "4-2:5/1"));
}

// With the width of 540 these are windows of 9 to 16 and of 6 to 13.
INSTANTIATE_TEST_SUITE_P(Tutorial, ElementLessonTest, testing::Values(960, 1170));

TEST_F(TutorialBattleTest, ADieThatIsHeldWhenAFightEndsGoesBackToItsCell)
{
    startAndPlayTo(TutStep::ThunderFight);
    game().finger().press(LOWER_DIE);
    game().finger().move({600, 600});
    // The finger stays down while the script moves past the fight, so the release comes in a later
    // step than the press.
    ASSERT_TRUE(game().stepUntil([] { return step() > TutStep::RollFireDie; }));
    game().finger().release({600, 600});
    EXPECT_THAT(board(), ElementsAre("0-3:1/1", "1-0:2/2"));
}

TEST_F(TutorialBattleTest, AnAlertCanBeAnsweredThoughTheScriptHasGoneOnBehindIt)
{
    startAndPlayTo(TutStep::ThunderFight);
    // The alert is opened during the fight and left unanswered until the script has moved on.
    game().pressBack();
    ASSERT_TRUE(game().stepUntil([] { return step() > TutStep::RollFireDie; }));
    tap("alertCancle.png");
    EXPECT_FALSE(isOpen("MyAlertView"));
}

TEST_F(TutorialBattleTest, ANewLoginInItsMidstLeadsToAFreshOne)
{
    startAndPlayTo(TutStep::RollWindDie);
    logInAgain();
    playTo(TutStep::FirstMerge);
    // The first pair is back unmerged, though the old battle had got as far as the wind die.
    // Playing on to the result shows that the new battle can also be finished.
    EXPECT_THAT(board(), ElementsAre("0-3:2/1", "1-0:2/1"));
    playTo(TutStep::ConfirmResult);
}

TEST_F(TutorialBattleTest, ItWaitsForTheUltimateAndIsWonWithNoOtherHelp)
{
    startAndPlayTo(TutStep::RealWave);
    ASSERT_TRUE(game().stepUntil([] { return step() == TutStep::UltimateReady; }));
    tap("alertSure.png");
    // Twenty seconds without a touch must neither move the script on nor cost the wall any hp.
    wait(20);
    EXPECT_EQ(step(), TutStep::CastUltimate);
    EXPECT_EQ(battle().getWallHp(), battle().getWallHpMax());

    playTo(TutStep::FinishBattle);
    game().waitFor(byImage("shengli"));
}

TEST_F(TutorialBattleTest, TheTutorialGoesOnWhenItIsLost)
{
    startAndPlayTo(TutStep::FinishBattle);
    breakTheWall();
    // Closing the popup declines the revival, which leads to the lost result. The next test takes
    // the other button and ends with the won one.
    tap("tongyong_guanbianniu.png");
    game().waitFor(byImage("shibai"));
    playTo(TutStep::AwaitTalents);
    // Reads the player's data and not the manager's own step, so it shows that the progress was
    // recorded there.
    EXPECT_EQ(user("user_tutStep"), TutStep::AwaitTalents);
}

TEST_F(TutorialBattleTest, ARevivalIsGrantedThoughTheServerSawNoBattleBegin)
{
    startAndPlayTo(TutStep::FinishBattle);
    breakTheWall();
    tap("fuhuo_zuanshianniu.png");
    game().waitFor(byImage("shengli"));
    playTo(TutStep::BackHome);
}

} // namespace
} // namespace pipwall
