/*
 * Drives the tutorial through its steps and checks what the overlay shows, which touches get
 * through to the screen and what observers are told. Each test writes rows into the shared
 * tutorial table, brings the shared manager to a step and then looks at the node tree or taps it.
 * Rows and controls have to be in place before their step is entered. The table, the manager and
 * the player's data are singletons, so a test begins by setting the state it depends on.
 */
#include "RootFixture.h"

#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/data/GameModel.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Plays the part of a game screen and records what reaches it. The step is read from the manager
// at the moment of the notification, so the list shows what the manager held by then.
struct Screen : Ref {
    void stepChanged() { steps.push_back(TutorialManager::shared()->tutStep); }
    void buttonDown(Node* button) { tags.push_back(button->getTag()); }

    std::vector<int> steps;
    std::vector<int> tags;
};

class TutorialTest : public RootFixture {
protected:
    // Members are initialised before this body runs, so screen already exists here although it is
    // declared further down. Clearing the table keeps rows of an earlier test out of this one.
    TutorialTest()
    {
        GameStatic::shared()->tutorialCfg.clear();
        ZrMessageManager::shared()->registerObserver(MSG_TUT_STEP_CHANGED, screen.get(), &Screen::stepChanged);
    }

    static void setRow(int step, int kind)
    {
        GameStatic::shared()->tutorialCfg.edit(step, "type") = kind;
        GameStatic::shared()->tutorialCfg.edit(step, "tips") = "tip " + std::to_string(step);
    }

    // Starts one step early and lets nextStep do the move, so the step is entered through the
    // manager's own transition. The row is written first, and what the previous step put up is
    // removed.
    void enter(int step, int kind)
    {
        setRow(step, kind);
        tutorial.preRemoveTuTController();
        tutorial.setTutStep(step - 1);
        tutorial.nextStep();
    }

    // Reaching the unlocking map is enough for the talents, so one map less is the closest
    // progress that still keeps them locked. The step goes both into the player's data and into
    // the manager.
    static void logInAt(int step, bool talentsUnlocked)
    {
        const int unlockingMap = gameConfig("tut45UnlockCondition").asInt();
        GameModel::shared()->userData.edit("user_mapProgress") = unlockingMap - (talentsUnlocked ? 0 : 1);
        GameModel::shared()->setTutStepLocaly(step);
        TutorialManager::shared()->setTutStep(step);
    }

    // Keeps the order in which the layers are found, which the highlight test compares as well.
    std::vector<Rect> dims()
    {
        std::vector<Rect> areas;
        for (const NodeInfo& dim : findAll(byClass("LayerColor")))
            areas.push_back(dim.rect);
        return areas;
    }

    TutorialManager& tutorial = *TutorialManager::shared();
    RefPtr<Screen> screen = makeRef<Screen>();
};

TEST_F(TutorialTest, AReturningPlayerIsGreetedAndLedToTheSavedStep)
{
    setRow(0, 1);
    setRow(40, 1);
    logInAt(40, false);
    tutorial.startTut();
    EXPECT_TRUE(sees(byText("tip 0")));
    EXPECT_FALSE(touchesReachTheScreen());
    tap(byImage("alertSure.png"));
    EXPECT_TRUE(sees(byText("tip 40")) && !sees(byText("tip 0")));
    EXPECT_THAT(screen->steps, ElementsAre(40));
}

TEST_F(TutorialTest, ItPausesWhileTheTalentsAreLockedAndEndsAfterTheLastStep)
{
    struct Case {
        int step;
        bool talentsUnlocked;
        bool over;
    };
    for (const auto [step, talentsUnlocked, over] :
         {Case{66, false, true}, Case{66, true, false}, Case{82, true, true}}) {
        logInAt(step, talentsUnlocked);
        // An earlier case may have ended the tutorial, so this also shows that the flag does not
        // carry over into the next login.
        EXPECT_FALSE(tutorial.tutOver);
        tutorial.currentStepDone();
        EXPECT_EQ(tutorial.tutOver, over);
        EXPECT_EQ(touchesReachTheScreen(), over);
        EXPECT_EQ(GameModel::shared()->userData["user_tutStep"].asInt(), over ? step + 1 : step);
        EXPECT_EQ(tutorial.setTutStep(step + 1), over);
    }
    // Once the tutorial is over, finishing a step again or adding a region must not bring the
    // overlay back.
    tutorial.currentStepDone();
    tutorial.pushTutRegion(1, "okBtn.png", {});
    EXPECT_TRUE(touchesReachTheScreen());
    // The steps set by logInAt, 66 and 82, are absent: setting a step does not notify observers.
    EXPECT_THAT(screen->steps, ElementsAre(67));
}

TEST_F(TutorialTest, EachKindOfStepDimsMarksAndBlocksAsItShould)
{
    struct Case {
        int kind;
        std::size_t dims;
        bool tip, marker, blocks;
    };
    // In an order in which every step has to undo the one before.
    const Case cases[] = {{3, 0, false, false, false}, {2, 1, false, false, false}, {4, 0, false, false, true},
                          {5, 0, false, true, false},  {6, 0, false, true, true},   {9, 0, false, false, true},
                          {3, 0, false, false, false}, {7, 4, false, true, true},   {3, 0, false, false, false},
                          {8, 4, true, true, true},    {3, 0, false, false, false}, {1, 1, true, false, true}};
    // Kinds 7 and 8 surround this rectangle with four dims, so it is set before the loop reaches
    // them.
    tutorial.setHighLightRect({100, 200, 300, 150});
    int step = 10;
    for (const auto& [kind, dimCount, tip, marker, blocks] : cases) {
        SCOPED_TRACE(kind);
        // The region is registered for each kind, so an absent marker means that the kind hides
        // it, not that there was none to show.
        tutorial.pushTutRegion(++step, "okBtn.png", {600, 300});
        enter(step, kind);
        EXPECT_EQ(dims().size(), dimCount);
        EXPECT_EQ(sees(byImage("alertSure.png")), tip);
        EXPECT_EQ(sees(byImage("okBtn.png")), marker);
        EXPECT_EQ(touchesReachTheScreen(), !blocks);
    }
    tap(byImage("alertSure.png"));
    EXPECT_EQ(tutorial.tutStep, step + 1);
}

TEST_F(TutorialTest, AHighlightIsLeftClearAndSomeEndAtAnyTouch)
{
    tutorial.setHighLightRect({100, 200, 300, 150});
    // The touch further down leads on to this step, so its row has to exist beforehand.
    setRow(TutStep::ListPieces, 4);
    enter(TutStep::ShowPower, 7);
    // The screen is 1242 by 2208 and the highlight covers x 100 to 400 and y 200 to 350. The
    // strips lie below it, to its left (200 + 2008 = 2208), above it (350 + 1858 = 2208) and to
    // its right (400 + 842 = 1242), without overlapping.
    EXPECT_THAT(dims(), ElementsAre(Rect(0, 0, 1242, 200), Rect(0, 200, 100, 2008), Rect(100, 350, 1142, 1858),
                                    Rect(400, 200, 842, 150)));
    // Probing is itself a touch: it ends the step of kind 7. The second probe meets kind 4, which
    // also holds touches back but does not end by them.
    EXPECT_FALSE(touchesReachTheScreen());
    EXPECT_FALSE(touchesReachTheScreen());
    EXPECT_EQ(tutorial.tutStep, TutStep::ListPieces);
    EXPECT_THAT(dims(), IsEmpty());
}

TEST_F(TutorialTest, AControlCallsItsScreenButNotDuringARequestOrAfterTheScreenHasDied)
{
    for (const int tag : {1, 2})
        tutorial.pushTutController(TutStep::PutOnPiece, "okBtn.png", tag, {300 * tag, 700},
                                   {screen.get(), &Screen::buttonDown});
    EXPECT_FALSE(sees(byImage("okBtn.png")));
    enter(TutStep::PutOnPiece, 2);
    // Both controls share a step and an image. The one found stands at 300 * 2 = 600, so the
    // second registration has replaced the first.
    EXPECT_EQ(find(byImage("okBtn.png"))->rect.origin, Vec2(600, 700));

    tap(byImage("okBtn.png"));
    // While this request is pending the tap has no effect, so the list still holds a single 2.
    WaitForNetwork::addWaitForNetWork(0, "equipment_oneOn");
    tap(byImage("okBtn.png"));
    EXPECT_THAT(screen->tags, ElementsAre(2));

    // The request is closed first, so that the lost screen is all that stands between the next tap
    // and a call.
    WaitForNetwork::closeAllNetwork();
    screen.reset();
    tap(byImage("okBtn.png"));
    tutorial.currentStepDone();
    EXPECT_FALSE(sees(byImage("okBtn.png")));
}

TEST_F(TutorialTest, AnOverlayThatWentWithTheGameStateIsMadeAnew)
{
    enter(10, 1);
    // Takes the overlay out of the tree without telling the manager, which must not go on using
    // the old one.
    root()->removeAllChildren();
    enter(11, 1);
    EXPECT_TRUE(sees(byText("tip 11")));
}

} // namespace
} // namespace pipwall
