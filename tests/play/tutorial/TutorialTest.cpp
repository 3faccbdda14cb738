// The whole tutorial, played by touches on what is visible.
#include "Game/data/GameEnums.h"
#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialManager.h"
#include "play_support/PlayTest.h"
#include "tools/bot/TutorialPlayer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace pipwall {
namespace {

constexpr int ACCESSORY_SLOT = 4;

int step()
{
    return TutorialManager::shared()->tutStep;
}

bool coincide(const Rect& a, const Rect& b)
{
    // Each edge may differ by up to 1: edges at 100 and 101 still match, 100 and 102 do not. As
    // all four are compared, a shifted or resized copy fails.
    const auto near = [](float x, float y) { return std::abs(x - y) <= 1; };
    return near(a.minX(), b.minX()) && near(a.maxX(), b.maxX()) && near(a.minY(), b.minY()) && near(a.maxY(), b.maxY());
}

class TutorialTest : public PlayTest {
protected:
    /// Has the player check and photograph each step when he first sees it.
    TutorialPlayer inspector()
    {
        TutorialPlayer player(game());
        // Captures the fixture and not the local player, so the function still works after the
        // player has been returned.
        player.beforeMove = [this] {
            // Several moves can fall within one step; the insertion succeeds only for the first,
            // so later ones skip the checks.
            if (!stepsSeen.insert(step()).second)
                return;
            SCOPED_TRACE("step " + std::to_string(step()));
            shot("tutorial" + std::to_string(step()));
            expectControlOnItsOriginal();
            expectTipInsideItsBox();
        };
        return player;
    }

    /// Stands in for the battle between the tutorial's two parts.
    void skipFirstMap() { preparePlayer({server::withMapsCleared(1)}); }

    /// Nothing has been skipped, and nothing done twice.
    void expectEveryLessonDoneOnce()
    {
        // Reads the game's own model, so it should follow a login, when the model holds what the
        // server has saved.
        const GameModel* model = GameModel::shared();
        EXPECT_EQ(model->getUserName(), TutorialPlayer::NAME);
        // One upgrade leads from level 1 to 2. A skipped lesson would leave 1 and a repeated one
        // would give 3.
        EXPECT_EQ(model->getMasterLevel(ELEMENT_THUNDER), 2);
        EXPECT_EQ(model->getDiceLevel(ELEMENT_THUNDER), 2);
        for (int mage : {ELEMENT_FIRE, ELEMENT_THUNDER})
            EXPECT_NE(model->getMasterEquipIdBySlot(mage, ACCESSORY_SLOT), 0);
        EXPECT_EQ(user("talentPoints"), 0);
        EXPECT_EQ(user("user_tutStep"), TutStep::Finished);
        EXPECT_FALSE(isOpen("TutorialLayer"));
    }

    // Holds distinct step numbers, so its size tells how many different steps were inspected.
    std::set<int> stepsSeen;

private:
    void expectControlOnItsOriginal()
    {
        // Looks for the overlay's button and then searches all buttons for the one beneath it.
        // Steps without such a button, or where it lacks the tutorial's touch priority, are passed
        // over.
        const auto control = game().find(byClass("ZrButton").inside(byClass("TutorialLayer")));
        if (!control || control->touchPriority != TouchPriority::TutorialControl)
            return;
        // "Put on" has no original: it pops up on the piece that was picked.
        const bool popsUp = step() == TutStep::PutOnPiece || step() == TutStep::PutOnSecondPiece;
        const auto liesUnder = [&](const NodeInfo& button) {
            // The search also finds the control itself, which would always match its own
            // rectangle, so it has to be left out.
            return button.node.get() != control->node.get() &&
                   (popsUp ? button.rect.contains(control->rect.center()) : coincide(button.rect, control->rect));
        };
        EXPECT_TRUE(std::ranges::any_of(game().findAll(byClass("ZrButton")), liesUnder)) << control->image;
    }

    void expectTipInsideItsBox()
    {
        const NodeQuery overlay = byClass("TutorialLayer");
        const auto tip = game().find(byClass("Label").inside(overlay));
        if (!tip)
            return;
        // With y growing upwards, the tip has to begin above the top of the button and end below
        // the middle of the picture at the head of the box.
        EXPECT_GT(tip->rect.minY(), game().waitFor(byImage("alertSure.png")).rect.maxY());
        EXPECT_LT(tip->rect.maxY(), game().waitFor(byImage("tishikuang_shuifashi.png")).rect.center().y);
    }
};

TEST_F(TutorialTest, ANewPlayerIsLedFromTheFirstTapToTheEnd)
{
    play();
    TutorialPlayer player = inspector();
    player.playTo(TutStep::BeginSecondBattle);
    EXPECT_EQ(GameModel::shared()->getNormalMapProgress(), 900001) << "the tutorial's battle clears no map";

    player.playTo(TutStep::AwaitTalents);
    EXPECT_FALSE(isOpen("TutorialLayer"));
    player.playToTheEnd();
    EXPECT_TRUE(isOpen("CommonTips"));
    // The last step's value serves as a count here, so a step that the script jumped over would
    // make the set too small.
    EXPECT_EQ(stepsSeen.size(), TutStep::Finished);

    // Replaces the model with what the server has saved, so that a lesson done only on the client
    // is noticed.
    logInAgain();
    expectEveryLessonDoneOnce();
}

TEST_F(TutorialTest, ItGoesOnFromWhereverTheGameWasClosed)
{
    struct Run {
        int resumesAt;
        int closedAt; ///< the first step after the server has saved one, or else one in between
    };
    // Each run continues from the home folder of the one before. Closed at 2, the game resumes at
    // 1 again, as nothing was saved; closed at 3 it resumes at 3, and closing at 21 does not
    // change that. Closed at 34 it resumes at 36, so a resumption can also lie ahead of where the
    // player stopped.
    constexpr Run RUNS[] = {{1, 2},   {1, 3},   {3, 21},  {3, 34},  {36, 40}, {41, 44}, {45, 48}, {49, 53},
                            {54, 57}, {58, 62}, {66, 67}, {67, 75}, {75, 76}, {76, 77}, {77, 78}};
    for (const auto [resumesAt, closedAt] : RUNS) {
        SCOPED_TRACE("from step " + std::to_string(resumesAt));
        if (resumesAt == TutStep::AwaitTalents) {
            // Before the map is cleared, a run has to come home without the overlay. The edit that
            // follows happens between two runs, when no game is using the saved player.
            inEarlierRun([this] {
                play();
                EXPECT_FALSE(isOpen("TutorialLayer")) << "the talents are still locked";
            });
            skipFirstMap();
        }
        inEarlierRun([=, this] {
            play();
            TutorialPlayer player = inspector();
            player.playTo(TutStep::Welcome);
            EXPECT_EQ(step(), resumesAt);
            player.playTo(closedAt);
        });
    }
    // The only launch in this process, and the last one, since `inEarlierRun` refuses to work
    // after it.
    play();
    expectEveryLessonDoneOnce();
}

/// By the frames between the two taps: before the server has answered the first, and after.
class DoubleTapTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(DoubleTapTest, EveryControlMayBeTappedTwice)
{
    const auto playTo = [this](int lastStep) {
        play();
        TutorialPlayer player(game());
        player.secondTapAfter = GetParam();
        player.playTo(lastStep);
    };
    // The first part needs a process of its own: the map is cleared in the saved player while the
    // game is closed, and this process can launch it only once.
    inEarlierRun([&] { playTo(TutStep::AwaitTalents); });
    skipFirstMap();
    playTo(TutStep::Finished);
    logInAgain();
    expectEveryLessonDoneOnce();
}

INSTANTIATE_TEST_SUITE_P(Tutorial, DoubleTapTest, testing::Values(0, 10));

} // namespace
} // namespace pipwall
