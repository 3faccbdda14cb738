/*
 * Drives the screen stack, popups, alerts, toasts, the network wait, reward cells and skeletons
 * with taps and frames, and checks what is shown and what takes the touches. Whether an overlay is
 * modal is found out by touchesReachTheScreen(), which really taps, so it can itself close an
 * overlay that reacts to any touch. Waits are chosen just before and just after the moment at
 * which something should change.
 */
#include "RootFixture.h"

#include "Game/ScreenGameLayer/UI/common/CommonTips.h"
#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/OfflineRewardLayer.h"
#include "Game/ScreenGameLayer/UI/common/TouchItem.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/data/GameModel.h"

namespace pipwall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using OverlayTest = RootFixture;
using Answers = std::vector<std::pair<std::string, int>>;

struct Asker : Ref, MyAlertViewDelegate {
    explicit Asker(Answers& answers) : answers(answers) {}
    void AlertViewButtDown(MyAlertView* alert) override
    {
        // The alert has to be out of the scene before its delegate hears of it.
        EXPECT_EQ(alert->getParent(), nullptr);
        answers.emplace_back(alert->alertName, alert->buttTag);
    }

    // Belongs to the test, so the answers can still be read after the asker is gone.
    Answers& answers;
};

TEST_F(OverlayTest, OnlyTheTopScreenShowsAndAStackedOneReturnsToTheTop)
{
    ScreenUI* screens = ScreenUI::instance();
    // These references keep the layers alive when the stack lets go of them, so they can be
    // examined afterwards.
    const RefPtr<Layer> first = Layer::create(), second = Layer::create(), third = Layer::create();
    for (Layer* layer : {first, second, third})
        screens->addScreenUiChild(layer);
    const auto shown = [&] { return std::vector{first->isVisible(), second->isVisible(), third->isVisible()}; };
    EXPECT_THAT(shown(), ElementsAre(false, false, true));

    // Adding a stacked screen again moves it to the top. It does not run until the next frame.
    screens->addScreenUiChild(first);
    EXPECT_FALSE(first->isRunning());
    step();
    EXPECT_TRUE(first->isRunning());
    EXPECT_THAT(shown(), ElementsAre(true, false, false));

    // The stack is now second, third, first. Taking one out from the middle changes nothing on
    // top; only when the first goes does the third show.
    screens->removeScreenUIChild(second);
    EXPECT_FALSE(third->isVisible());
    screens->removeScreenUIChild(first);
    EXPECT_TRUE(third->isVisible());
    // Only the reference held here is left, so the stack has released its own.
    EXPECT_EQ(first->referenceCount(), 1);
}

TEST_F(OverlayTest, AScreenOutsideTheStackShowsWhileTheStackIsEmpty)
{
    ScreenUI* screens = ScreenUI::instance();
    const RefPtr<Layer> first = Layer::create(), second = Layer::create();
    screens->showScreen(first);
    // Outside the stack there is one screen at a time, so the second replaces the first.
    screens->showScreen(second);
    EXPECT_EQ(first->getParent(), nullptr);

    screens->addScreenUiChild(Layer::create());
    openPopup<UIPopup>();
    EXPECT_FALSE(second->isVisible());
    screens->closeScreenChildrens();
    EXPECT_TRUE(second->isVisible() && screens->isClearOnGamelayer());

    // The first call closes the screen outside the stack; the second finds nothing to close and
    // says so.
    EXPECT_TRUE(screens->closeCurrentScreen());
    EXPECT_FALSE(screens->closeCurrentScreen());
}

TEST_F(OverlayTest, AShakeLeavesTheScreenAsItFoundIt)
{
    root()->createShake();
    ScreenUI::instance()->screenShakingOn();
    step(3);
    EXPECT_NE(root()->getRotation(), 0);
    EXPECT_NE(root()->getPosition(), Vec2());
    EXPECT_TRUE(sees(byImage("shake.png")));

    wait(0.4f);
    EXPECT_EQ(root()->getRotation(), 0);
    // The rotation returns to exactly 0, but the position may keep a small rounding error.
    EXPECT_LT(root()->getPosition().length(), 0.01f);
    EXPECT_FALSE(sees(byImage("shake.png")));
}

TEST_F(OverlayTest, APopupIsModalAndItsClosingShowsThoseThatItHid)
{
    // A weak reference becomes null when the popup is destroyed, which shows that closing it does
    // not merely hide it.
    const WeakRef<CommonTips> tips = openPopup<CommonTips>();
    EXPECT_FALSE(touchesReachTheScreen());

    auto* cover = createObject<UIPopup>();
    // With true, the popups already open are hidden until this one closes.
    ScreenUI::instance()->addGameLayerChild(cover, true);
    EXPECT_FALSE(tips->isVisible());
    cover->onClose();

    tap(byImage("tongyong_guanbianniu.png"));
    EXPECT_FALSE(tips);
    EXPECT_TRUE(touchesReachTheScreen());

    // Two popups share the tag 7 and one has 8. Removal by tag must take both, which leaves one.
    for (const int tag : {7, 7, 8})
        tagged(tag, openPopup<UIPopup>());
    ScreenUI::instance()->removeGameLayerByTag(7);
    EXPECT_EQ(findAll(byClass("UIPopup")).size(), 1u);
}

TEST_F(OverlayTest, AnAlertPagesAndThenTellsItsDelegateTheLastButton)
{
    Answers answers;
    const auto asker = makeRef<Asker>(answers);
    auto* alert = makeAutoreleased<MyAlertView>();
    alert->initMyAlertView("story", {"one", "two"}, asker, "sure", "cancel");
    root()->addChild(alert, RootZ::Alert);
    EXPECT_FALSE(touchesReachTheScreen());
    EXPECT_LT(find(byImage("alertCancle.png"))->rect.maxX(), find(byImage("alertSure.png"))->rect.minX());

    // On any page but the last, this button only turns the page, and the delegate hears nothing.
    tap(byImage("alertSure.png"));
    EXPECT_TRUE(sees(byText("two")) && !sees(byText("one")));
    EXPECT_THAT(answers, IsEmpty());
    tap(byImage("alertCancle.png"));
    EXPECT_THAT(answers, ElementsAre(Pair("story", MyAlertView::TAG_CANCEL)));
}

TEST_F(OverlayTest, AnAlertOutlivesItsDelegateAndOneWithoutButtonsTellsNobody)
{
    Answers answers;
    auto asker = makeRef<Asker>(answers);
    const WeakRef<MyAlertView> touched = MyAlertView::openMyAlertView("", "", asker, "", "NULL");
    // Without buttons, any touch closes the alert. The tap made by this check is swallowed and
    // closes it at once.
    EXPECT_FALSE(touchesReachTheScreen());
    EXPECT_FALSE(touched);

    const WeakRef<MyAlertView> ignored = MyAlertView::openMyAlertView("", "", asker, "", "NULL");
    // Left alone, the alert goes after eight seconds: it is there at 7.9 and gone at 8.1.
    wait(7.9f);
    EXPECT_TRUE(ignored);
    wait(0.2f);
    EXPECT_FALSE(ignored);

    showQuestion("orphan", "", asker);
    // The alert does not keep its delegate alive. Its button must still close it, and nobody is
    // told.
    asker.reset();
    tap(byImage("alertSure.png"));
    EXPECT_FALSE(sees(byClass("MyAlertView")));
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(OverlayTest, AToastWaitsRisesAndGoesWithoutTakingTouches)
{
    // The percent sign must appear as it is and not be read as a format. The 1 delays the toast by
    // a second, so nothing shows at 0.9.
    MyMessageNotice::openMessageNotice("100%s", 1);
    wait(0.9f);
    EXPECT_FALSE(sees(byText("100%s")));
    // At 2.6 seconds the toast still rests in the centre, at 3.9 it has risen by more than 100
    // points, and at 4.05 it is gone.
    wait(1.7f);
    EXPECT_NEAR(find(byText("100%s"))->rect.center().y, winCenter().y, 0.1);
    EXPECT_TRUE(touchesReachTheScreen());
    wait(1.3f);
    EXPECT_GT(find(byText("100%s"))->rect.center().y, winCenter().y + 100);
    wait(0.15f);
    EXPECT_FALSE(sees(byClass("MyMessageNotice")));
}

TEST_F(OverlayTest, TheWaitBlocksAtOnceAndLastsUntilEveryNameIsClosed)
{
    // A name counts once however often it is added, so a single close ends both waits for "a".
    for (const char* name : {"a", "a", "b"})
        WaitForNetwork::addWaitForNetWork(0.2f, name);
    // Touches are blocked from the start, while the picture appears only after the delay of 0.2
    // seconds.
    EXPECT_FALSE(touchesReachTheScreen());
    EXPECT_FALSE(sees(byImage("loading_run")));
    wait(0.2f);
    EXPECT_TRUE(sees(byImage("loading_run")));

    // Closing an unknown name does nothing, and after "a" is closed "b" still holds the wait.
    for (const char* name : {"unknown", "a"})
        WaitForNetwork::closeWaitForNetwork(name);
    EXPECT_FALSE(touchesReachTheScreen());
    WaitForNetwork::closeWaitForNetwork("b");
    EXPECT_TRUE(touchesReachTheScreen());

    // All within one frame, as when one answer leads to the next request.
    WaitForNetwork::addWaitForNetWork(0.2f, "c");
    WaitForNetwork::closeAllNetwork();
    WaitForNetwork::addWaitForNetWork(0.2f, "d");
    EXPECT_TRUE(WaitForNetwork::isWaiting());
    WaitForNetwork::closeWaitForNetwork("d");
    EXPECT_FALSE(WaitForNetwork::isWaiting());
}

TEST_F(OverlayTest, TheWaitGivesUpFifteenSecondsAfterItsFirstName)
{
    WaitForNetwork::addWaitForNetWork(0.2f, "first");
    wait(10);
    // A later name does not start the time anew: the wait still stands at 14.9 seconds and has
    // given up at 15.1.
    WaitForNetwork::addWaitForNetWork(0.2f, "second");
    wait(4.9f);
    EXPECT_TRUE(WaitForNetwork::isWaiting());
    wait(0.2f);
    EXPECT_FALSE(WaitForNetwork::isWaiting());
    EXPECT_TRUE(sees(byText(tipText(Tip::NetworkError)).inside(byClass("MyAlertView"))));
}

TEST_F(OverlayTest, ARewardCellShowsItsKindAndAmountAndItsDescriptionWhileHeld)
{
    struct Case {
        Json::Value reward;
        std::string icon, amount, description;
    };
    root()->use("TP/Item.plist");
    root()->use("TP/equipment.plist");
    GameStatic& tables = *GameStatic::shared();
    // A third number makes the amount a range, as in "100~300", but equal bounds show as one
    // number. With no amount given, the cell shows 1.
    const Case cases[] = {
        {jsonList(REWARD_GOLD, 500), "goldIcon.png", "500", tipText(Tip::GoldDescription)},
        {jsonList(REWARD_DIAMOND, 100, 300), "diamondIcon.png", "100~300", tipText(Tip::DiamondDescription)},
        {jsonList(REWARD_ITEM, 303001, 2, 2), "303001_icon.png", "2", tables.itemCfg[303001]["clickDes"].asString()},
        {jsonList(REWARD_EQUIP, 704002), "equip_4_2.png", "1", tables.equipmentCfg[704002]["clickDes"].asString()},
    };
    for (const auto& [reward, icon, amount, description] : cases) {
        TouchItem* cell = place(root(), TouchItem::create(reward, -1), {400, 800});
        EXPECT_TRUE(sees(byImage(icon)) && sees(byText(amount))) << icon;
        EXPECT_TRUE(touchesReachTheScreen());
        EXPECT_FALSE(sees(byText(description)));

        finger().press({410, 810});
        step();
        EXPECT_TRUE(sees(byText(description))) << icon;
        // The cell goes while the finger is still down, and its description must go with it, as no
        // release can reach the cell any more.
        cell->removeFromParent();
        EXPECT_FALSE(sees(byText(description)));
        // Lifts the finger, so that the next case starts without a touch.
        finger().release({410, 810});
    }
}

TEST_F(OverlayTest, OfflineEarningsFillRowsOfThreeAndGiveWayToNewerOnes)
{
    struct Watcher : Ref {
        void closed() { ++closings; }
        int closings = 0;
    };
    const auto watcher = makeRef<Watcher>();
    ZrMessageManager::shared()->registerObserver(MSG_OFFLINE_REWARD_CLOSED, watcher.get(), &Watcher::closed);
    // The leading 0 gets no cell, so the 5 and the three items make four. Three fill the first
    // row, 230 points apart, and the fourth starts a new row 218 points lower.
    GameModel::shared()->lastRewards.parse("[0, 5, [[301001, 1], [301002, 1], [301003, 1]]]");
    openPopup<OfflineRewardLayer>();

    std::vector<Vec2> corners;
    for (const NodeInfo& cell : nodes()) {
        if (cell.className == "TouchItem")
            corners.push_back(cell.node->getPosition());
    }
    EXPECT_THAT(corners, ElementsAre(Vec2(280, 1200), Vec2(510, 1200), Vec2(740, 1200), Vec2(280, 982)));

    // News of further earnings closes the open layer, which reports its closing exactly once.
    ZrMessageManager::shared()->postMessage(MSG_OFFLINE_REWARD);
    step();
    EXPECT_TRUE(ScreenUI::instance()->isClearOnGamelayer());
    EXPECT_EQ(watcher->closings, 1);
}

TEST_F(OverlayTest, SkeletonsStopWithTheBattleAndAHeldOneStaysStopped)
{
    std::map<int, int> loops;
    const auto addLooper = [&](int id) {
        SpineModel* model = addSkeleton(root(), "loading_run", "loading_run", Play::Loop, {});
        model->setIntArg(id);
        model->setCompleteListener([&](SpineModel* sender, const std::string& animation) {
            EXPECT_EQ(animation, "loading_run");
            ++loops[sender->getIntArg()];
        });
        return model;
    };
    addLooper(1);
    SpineModel* held = addLooper(2);
    // Held by itself, apart from the pause of the battle, so the resume below must not set it
    // going.
    held->pauseAniByControll();

    ZrMessageManager::shared()->postMessage(MSG_BATTLE_PAUSE);
    wait(5);
    EXPECT_THAT(loops, IsEmpty());
    ZrMessageManager::shared()->postMessage(MSG_BATTLE_RESUME);
    wait(5);
    // Only the first skeleton may have an entry. Reading loops[2] before this line would add one
    // and spoil the match.
    EXPECT_THAT(loops, ElementsAre(Pair(1, testing::Gt(1))));
    held->resumeAniAfterControll();
    wait(5);
    EXPECT_GT(loops[2], 1);
}

} // namespace
} // namespace pipwall
