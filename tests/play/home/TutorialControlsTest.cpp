/*
 * Follows the tutorial on the home screen by tapping the control it offers, and checks that a real
 * button lies beneath. followUntil() repeats this until the manager reaches a given step; the
 * tests then look at what the player should have gained by it.
 */
#include "HomeFixture.h"

#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialManager.h"

#include <algorithm>

namespace pipwall {
namespace {

class TutorialControlsTest : public HomeTest {
protected:
    static int step() { return TutorialManager::shared()->tutStep; }

    /// Does what each step asks, up to the last one.
    void followUntil(int lastStep)
    {
        for (int turn = 0; step() != lastStep; ++turn) {
            // A failure here leaves followUntil() but not the test, so the expectations after the
            // call still run.
            ASSERT_LT(turn, 200) << "stuck at step " << step();
            wait(0.5f);
            shot("home_step" + std::to_string(step()));
            const auto control = game().find(byClass("ZrButton").inside(byClass("TutorialLayer")));
            if (control && control->touchPriority == TouchPriority::TutorialControl)
                expectButtonUnder(*control);
            // The wait may have brought the last step already, and another tap would lead past it.
            // Where no control is offered, a touch near the left edge is tried instead.
            if (step() != lastStep)
                game().tap(control ? control->rect.center() : Vec2{10, 1000});
            settle();
        }
    }

private:
    void expectButtonUnder(const NodeInfo& standIn)
    {
        const auto liesUnder = [&](const NodeInfo& button) {
            // The tutorial's control is a ZrButton too and would otherwise count as its own match.
            return button.node.get() != standIn.node.get() && button.rect.contains(standIn.rect.center());
        };
        EXPECT_TRUE(std::ranges::any_of(game().findAll(byClass("ZrButton")), liesUnder)) << "step " << step();
    }
};

TEST_F(TutorialControlsTest, TheyLeadFromTheFirstLevelUpToTheSecondBattle)
{
    play({server::atTutorialStep(TutStep::BackHome)});
    followUntil(TutStep::BeginSecondBattle);
    EXPECT_FALSE(tabHasRedPoint(TAB_WELFARE));
    EXPECT_EQ(model().getMasterLevel(ELEMENT_THUNDER), 2);
    EXPECT_EQ(model().getDiceLevel(ELEMENT_THUNDER), 2);
    EXPECT_NE(model().getMasterEquipIdBySlot(ELEMENT_THUNDER, 4), 0);
    followUntil(TutStep::AwaitTalents);
    game().waitFor(byClass("BattleLayer"));
}

TEST_F(TutorialControlsTest, TheyLeadThroughTheTalents)
{
    // Takes up the step at which the first test ends, with one map cleared.
    play({server::atTutorialStep(TutStep::AwaitTalents), server::withMapsCleared(1)});
    followUntil(TutStep::Finished);
    EXPECT_EQ(user("talentPoints"), 0);
    EXPECT_TRUE(isOpen("CommonTips"));
}

} // namespace
} // namespace pipwall
