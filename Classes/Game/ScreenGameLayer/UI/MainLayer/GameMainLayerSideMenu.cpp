/*
 * Slides a menu panel in and out at the right edge of a page. The open button and the panel take
 * turns: opening hides the button at once, and closing brings it back when the slide has ended.
 * The panel's entries open popups. checkMenuRedPoint marks the entries from the model and sums
 * them up on the open button, so that a waiting entry is noticed while the panel is shut.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/popups/AchievementLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SevenDaysLayer.h"
#include "Game/ScreenGameLayer/UI/popups/SpecialBattleEntranceLayer.h"
#include "Game/data/GameModel.h"
#include "engine/actions/Actions.h"

namespace pipwall {
namespace {

constexpr char HANDLE[] = "zhujiemian_youcetanchuanniu.png";
constexpr float OPEN_Y = -60;
constexpr float SLIDE_SECONDS = 0.3f;

Sprite* addArrow(Node* handle)
{
    return addSprite(handle, "zhujiemian_jiantouanniu.png", centerOf(handle) + Vec2{0, 10});
}

} // namespace

void GameMainLayer::makeSideMenu(Node* page)
{
    world.menuOpenBtn = addControl(page, HANDLE, &GameMainLayer::menuUpBtnDown, {page->getWidth(), -80});
    world.menuOpenBtn->setAnchorPoint({1, 0});
    redPoints[RedPoint::SideMenu] = hidden(addSprite(world.menuOpenBtn, RED_POINT, {210, 150}));
    addArrow(world.menuOpenBtn);
    makeMenuPanel(page);
}

void GameMainLayer::makeMenuPanel(Node* page)
{
    struct Entry {
        const char* picture;
        void (GameMainLayer::*open)();
        int redPoint;
    };
    // A row ties a picture to its handler and its red point. A new row also needs its state in
    // checkMenuRedPoint.
    static constexpr Entry ENTRIES[] = {
        {"zhujiemian_qiridengluanniu.png", &GameMainLayer::sevenDayLoginBtnDown, RedPoint::SevenDays},
        {"chengjiu_gongnenganniu.png", &GameMainLayer::achievementBtnDown, RedPoint::Achievements},
        {"zhujiemian_youjiananniu.png", &GameMainLayer::mailBtnDown, RedPoint::Mail},
        {"zhujiemian__huodongfubenanniu.png", &GameMainLayer::extraBtnDown, RedPoint::SpecialBattle},
    };

    Node* panel = hidden(anchored(ANCHOR_BOTTOM, addPicture(page, "zhujiemian_youcetanchudikuang.png", {})));
    // Starts one panel height below its open place: a panel 900 high waits at y -960 and rises to
    // -60. Its right edge meets the page's.
    panel->setPosition(page->getWidth() - panel->getWidth() / 2, OPEN_Y - panel->getHeight());
    world.menuPanel = panel;

    ZrButton* handle = addControl(panel, HANDLE, &GameMainLayer::menuDownBtnDown, topOf(panel) - Vec2{10, 30});
    addArrow(anchored(ANCHOR_BOTTOM, handle))->setRotation(180);

    // Buttons go down from 170 below the panel's top in steps of 200, so the fourth is at 770.
    Vec2 position = topOf(panel) - Vec2{0, 170};
    for (const Entry& entry : ENTRIES) {
        redPoints[entry.redPoint] = addRedPoint(addControl(panel, entry.picture, entry.open, position), {30, 30});
        position.y -= 200;
    }
}

void GameMainLayer::menuUpBtnDown()
{
    Node* panel = world.menuPanel;
    world.menuOpenBtn->setVisible(false);
    panel->setVisible(true);
    // Ends a slide still under way, along with the closing slide's final call, which would hide
    // the panel again.
    panel->stopAllActions();
    panel->runAction(act::moveTo(SLIDE_SECONDS, {panel->getPositionX(), OPEN_Y}));
}

// The handle can be tapped while the panel is still rising. Both slides aim at fixed heights, so
// it then closes to the right place.
void GameMainLayer::menuDownBtnDown()
{
    Node* panel = world.menuPanel;
    panel->stopAllActions();
    panel->runAction(act::sequence(act::moveTo(SLIDE_SECONDS, {panel->getPositionX(), OPEN_Y - panel->getHeight()}),
                                   act::call({this, &GameMainLayer::menuDownBtnDownOver})));
}

void GameMainLayer::menuDownBtnDownOver()
{
    world.menuPanel->setVisible(false);
    world.menuOpenBtn->setVisible(true);
}

void GameMainLayer::checkMenuRedPoint()
{
    if (!areRedPointsShown())
        return;
    const GameModel* model = GameModel::shared();
    const std::pair<int, bool> states[] = {
        {RedPoint::SevenDays, model->sevenDayRedPoint},
        {RedPoint::Achievements, model->basicAchieveRedPoint || model->functionalAchieveRedPoint},
        {RedPoint::SpecialBattle, model->haveSpecialBattleRedPoint()},
        {RedPoint::Mail, model->haveMailRedPoint()},
    };
    bool any = false;
    for (const auto& [key, waiting] : states) {
        showRedPoint(key, waiting);
        // There is no early exit, since the marks of the remaining entries have to be refreshed as
        // well.
        any |= waiting;
    }
    showRedPoint(RedPoint::SideMenu, any);
}

void GameMainLayer::sevenDayLoginBtnDown()
{
    openPopup<SevenDaysLayer>();
}

void GameMainLayer::achievementBtnDown()
{
    openPopup<AchievementLayer>();
}

void GameMainLayer::mailBtnDown()
{
    openPopup<MailLayer>();
}

void GameMainLayer::extraBtnDown()
{
    openPopup<SpecialBattleEntranceLayer>();
}

} // namespace pipwall
