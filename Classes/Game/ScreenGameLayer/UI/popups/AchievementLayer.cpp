/*
 * Shows one group of achievements at a time, with the claimable rows on top. Opening a tab or a
 * successful claim leads to showOpenGroup, which sorts the group's configuration rows and rebuilds
 * the whole list. The red points depend on that order of work: creating the rows may raise the
 * model's flags, and only then are the dots on the tabs updated from them.
 */
#include "Game/ScreenGameLayer/UI/popups/AchievementLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/AchievementItem.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "engine/scene/LayerColor.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr float ROW_HEIGHT = 283;
constexpr float OPEN_TAB_SCALE = 1.2f;

/// In the order of the list.
enum class Standing { Claimable, InProgress, Locked, Finished };

// The first match wins: a finished row is never claimable here, and a claimable one is listed as
// such without looking at its lock.
Standing standingOf(JsonView row)
{
    const int type = row["type"].asInt();
    if (GameModel::shared()->achieveFinished(type))
        return Standing::Finished;
    if (GameModel::shared()->achieveCanReward(type))
        return Standing::Claimable;
    return AchievementItem::isLocked(row) ? Standing::Locked : Standing::InProgress;
}

} // namespace

bool AchievementLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/AchieveIcons.plist");
    bgLayer->setOpacity(100);

    _frame = addPicture(this, "chengjiu_dikuang.png", winCenter());
    // Rows are added later, so the list starts with a cell count of 0.
    _list =
        addList(_frame, {0, 30, _frame->getWidth(), _frame->getHeight() - 310}, ROW_HEIGHT, 0, getTouchPriority() - 1);
    addTab(ACHIEVE_GROUP_BASIC, "chengjiu_jichuchengjiu.png", {330, 1717});
    addTab(ACHIEVE_GROUP_FUNCTIONAL, "chengjiu_gongnengchengjiu.png", {880, 1717});
    // Needs the list and both tabs in place, because it scales the tabs, fills the list and sets
    // the dots.
    achieveBtnDown(_tabs[ACHIEVE_GROUP_BASIC].button);
    addCloseButton(_frame, topRightOf(_frame) - Vec2{70, 70});
    return true;
}

void AchievementLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_ACHIEVE_REWARD_OK, &AchievementLayer::rewardOk);
}

void AchievementLayer::addTab(int group, const std::string& frameName, Vec2 position)
{
    Node* button = tagged(group, addButton(_frame, frameName, {this, &AchievementLayer::achieveBtnDown}, position));
    // The dot is a child of its button, so it grows and shrinks with the tab.
    _tabs[group] = {button, addSprite(button, RED_POINT, topRightOf(button) - Vec2{30, 20})};
}

void AchievementLayer::achieveBtnDown(Node* sender)
{
    if (sender->getTag() == _openGroup)
        return;
    _openGroup = sender->getTag();
    for (const auto& [group, tab] : _tabs)
        tab.button->setScale(group == _openGroup ? OPEN_TAB_SCALE : 1);
    showOpenGroup();
}

void AchievementLayer::showOpenGroup()
{
    const GameStatic* tables = GameStatic::shared();
    makeContent(getNeedCfg(_openGroup == ACHIEVE_GROUP_BASIC ? tables->basicAchieveCfg : tables->functionalAchieveCfg));
}

std::vector<JsonView> AchievementLayer::getNeedCfg(JsonView rows)
{
    std::vector<JsonView> ordered(rows.begin(), rows.end());
    // Sorts by the numeric order of Standing. Being stable, it keeps table order among equals: A
    // in progress, B claimable, C in progress becomes B, A, C.
    std::ranges::stable_sort(ordered, {}, standingOf);
    return ordered;
}

void AchievementLayer::makeContent(const std::vector<JsonView>& rows)
{
    clearList(_list);
    _list->cellCount = static_cast<int>(rows.size());
    // Each row hangs from its top edge. In a list 1000 high, the first three rows start at 980,
    // 697 and 414.
    for (int index = 0; JsonView row : rows)
        place(_list, AchievementItem::create(row, visibleRectOf(_list)),
              {20, _list->getHeight() - 20 - ROW_HEIGHT * index++});
    // Must follow the loop, since new claim buttons may have just raised a flag.
    checkUiRedPoint();
}

void AchievementLayer::checkUiRedPoint()
{
    for (const auto& [group, tab] : _tabs)
        tab.redDot->setVisible(AchievementItem::redPointOf(group));
}

// A row that can still be claimed raises the flag again.
void AchievementLayer::rewardOk()
{
    // Only the open group is cleared, because only its rows are about to be rebuilt and could
    // raise the flag again.
    AchievementItem::redPointOf(_openGroup) = false;
    showOpenGroup();
}

} // namespace pipwall
