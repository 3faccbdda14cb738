/*
 * Shows the levels of the current mode as a vertical list, with a small map beside it for jumping
 * and buttons for changing the mode. Tapping an icon or scrolling the list ends in
 * updateMapStatusAfterScorll, which sets the selected map and locks or unlocks the battle button.
 * The list position, the tags of the small icons and the map ids run in step: index 0 is the first
 * map id of the mode. Changing the mode rebuilds both the list and the small map.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/popups/MapMonsterDesLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "framework/core/ZrAnimation.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr int MAP_VIEW_TAG = 1;
constexpr float MAP_WIDTH = 830;
constexpr float SCROLL_SECONDS = 0.1f;
constexpr float SMALL_MAP_SECONDS = 3;
constexpr float SMALL_MAP_SPACING = 150;

// Progress is the highest open id: at progress 5, map 5 can be played and map 6 cannot.
bool isLocked(int mapId)
{
    return mapId > GameModel::shared()->getMapProgress();
}

} // namespace

// The list must exist before makeMapContent, which fills it and reads its height. The battle
// button must exist too, because scrolling to the first shown level updates it.
void GameMainLayer::makeMapView(Node* page)
{
    world.smallMapNode = addNode(page);

    MyScrollView* view = tagged(MAP_VIEW_TAG, MyScrollView::create({MAP_WIDTH, page->getHeight()}));
    view->direction = MyScrollView::VERTICAL;
    view->alignment = MyScrollView::FROM_NEAR_EDGE;
    // A cell is as tall as the page, so each level fills one screen.
    view->cellSize = page->getHeight();
    view->delegate = this;
    view->setTouchPriority(listPriority());
    view->setIsSwallowTouch(true);
    world.mapView = place(page, view, {206, 0});
    makeMapContent();
}

// Fills the list from the start, on creation and after a change of mode. The small map comes first
// because scrollToLevel resizes its icons.
void GameMainLayer::makeMapContent()
{
    makeSmallMap();

    MyScrollView* view = world.mapView;
    view->removeAllChildren();
    // Doubles as the running index in the loop. With cells 1000 high the levels sit at 600, 1600,
    // 2600 and so on.
    view->cellCount = 0;
    for (JsonView row : GameStatic::shared()->mapCfg)
        place(view, makeMapNode(row), {MAP_WIDTH / 2, (view->cellCount++ + 0.6f) * view->cellSize});

    // The mode is remembered on the device, so it may be one that the server's player has not opened.
    const int frontier = GameModel::shared()->getMapProgress() - GameStatic::shared()->getFirstMapId();
    // Opens at the furthest unlocked level. With first id 11 and progress 13 this is index 2;
    // progress 0 gives -11 and is raised to 0, and progress past the end is cut to the last level.
    scrollToLevel(std::max(0, std::min(frontier, view->cellCount - 1)));
}

// Stacks one icon per map around the middle of the list's height, first map at the bottom. With
// five maps, index 0 lies 300 below index 2 and index 4 lies 300 above it. The holder stays hidden
// until showSmallMap.
void GameMainLayer::makeSmallMap()
{
    Node* holder = hidden(world.smallMapNode.get());
    holder->removeAllChildren();
    world.smallMapIcons.clear();

    const JsonView maps = GameStatic::shared()->mapCfg;
    int index = 0;
    for (JsonView row : maps) {
        const int mapId = row["id"].asInt();
        const Vec2 position{100, world.mapView->getHeight() / 2 - 20 + (index - maps.size() / 2) * SMALL_MAP_SPACING};
        ZrButton* icon =
            addControl(holder, ZrFormat("%d_icon_btn.png", mapId), &GameMainLayer::smallMapIconBtnDown, position);
        icon->setIsGrayScale(isLocked(mapId), true);
        // The tag is the index, not the map id, as both scrollToLevel and updateMapSmallIcon work
        // with indexes.
        world.smallMapIcons.push_back(tagged(index, icon));
        // The arrow leads to the next icon, so the last one has none.
        if (++index < maps.size())
            addSprite(holder, "zhujiemian_jiantou.png", position + Vec2{0, 85}, 1);
    }
}

Node* GameMainLayer::makeMapNode(JsonView row)
{
    const int mapId = row["id"].asInt();
    const GameModel* model = GameModel::shared();
    Node* level = Node::create();
    SpineModel* island = scaled(0.9f, addSkeleton(level, row["spineName"].asString(), "play", Play::Loop, {10, 0}));

    ZrButton* info = addControl(island, "guankatishi_tishianniu.png", &GameMainLayer::mapTipsBtnDown, {350, 350});
    info->setTag(mapId);
    // The button pulses until it has been tapped once for this map; mapTipsBtnDown stores that.
    if (!GameStatic::shared()->clickShowTips(mapId))
        info->runAction(createHeartBeatAnimationAction(PULSE_SCALE));

    addArtText(level, ZrFormat("%d-%s", row["order"].asInt(), row["name"].asString().c_str()), 1, {10, -500});
    addArtText(level, ZrFormat("第%d波", model->getBestWaveWithMapId(mapId)), 0.7f, {10, -660});

    // The lock is tested first, so a locked level never gets a sweep button.
    if (isLocked(mapId)) {
        level->setIsGrayScale(true, true);
    } else if (model->isMapCanSwap(mapId)) {
        ZrButton* sweep = addControl(island, "zhujiemian_saodanganniu.png", &GameMainLayer::swapBtnDown, {});
        sweep->setTag(mapId);
        // An island 1000 high and a button 100 high give -450, which rests the button on the lower
        // edge of a box centred on 0.
        sweep->setPositionY((sweep->getHeight() - island->getBoundingBox().size.height) / 2);
    }
    return level;
}

void GameMainLayer::mapTipsBtnDown(Node* sender)
{
    const int mapId = sender->getTag();
    if (!GameStatic::shared()->clickShowTips(mapId)) {
        stopPulsing(sender);
        GameStatic::shared()->setClickShowTips(mapId, true);
    }
    openPopup<MapMonsterDesLayer>(mapId);
}

void GameMainLayer::smallMapIconBtnDown(Node* sender)
{
    scrollToLevel(sender->getTag());
}

// Content moves down to show higher levels, hence the minus: index 2 with cells 1000 high is
// offset -2000. The status is updated at once, without waiting for the movement to end.
void GameMainLayer::scrollToLevel(int index)
{
    world.mapView->setContentOffsetInDuration({0, -index * world.mapView->cellSize}, SCROLL_SECONDS);
    updateMapStatusAfterScorll(index);
}

// Also called while the list is being dragged, so the battle button follows the level under the
// finger.
void GameMainLayer::updateMapStatusAfterScorll(int index)
{
    world.selectedMapId = GameStatic::shared()->getFirstMapId() + index;
    const bool locked = isLocked(world.selectedMapId);
    world.battleBtn->setIsGrayScale(locked, true);
    world.battleBtn->setTouchEnabled(!locked);
    updateMapSmallIcon(index);
}

void GameMainLayer::updateMapSmallIcon(int index)
{
    for (ZrButton* icon : world.smallMapIcons)
        icon->setScale(icon->getTag() == index ? 1.5f : 1.1f);
}

// Cancelling the pending call restarts the wait, so the map disappears three seconds after the
// latest scroll began, not the first.
void GameMainLayer::showSmallMap()
{
    world.smallMapNode->setVisible(true);
    unschedule(&GameMainLayer::hideSmallMap);
    scheduleOnce(&GameMainLayer::hideSmallMap, SMALL_MAP_SECONDS);
}

void GameMainLayer::hideSmallMap()
{
    world.smallMapNode->setVisible(false);
}

void GameMainLayer::makeModeButtons(Node* page)
{
    Node* frame = addSprite(page, "zhujiemian_nanduxuanzedikuang.png", topOf(page) - Vec2{0, 300});
    Vec2 position{10, frame->getHeight() / 2 + 5};
    // Each button is anchored at its left edge and then moves the position on by its own width, so
    // they stand side by side. Widths of 200 would give x = 10, 210 and 410. The mode is kept as
    // the tag.
    const auto addMode = [&](MapMode mode, const std::string& picture) {
        ZrButton* button = anchored(ANCHOR_LEFT, addControl(frame, picture, &GameMainLayer::changeMode, position));
        position.x += button->getWidth();
        return tagged(mode, button);
    };
    world.normalModeBtn = addMode(MAP_MODE_NORMAL, "zhujiemian_putonganniu.png");
    world.hardModeBtn = addMode(MAP_MODE_HARD, "zhujiemian_kunnananniu.png");
    world.nightmareModeBtn = addMode(MAP_MODE_NIGHTMARE, "zhujiemian_emenganniu.png");
    updateChangeModeBtnsStatus();
}

// Ignores the current mode and refuses hard or nightmare while their progress is 0.
void GameMainLayer::changeMode(Node* sender)
{
    const int mode = sender->getTag();
    if (mode == mapMode)
        return;
    if (mode == MAP_MODE_HARD && GameModel::shared()->getHardMapProgress() == 0)
        return showToast(Tip::HardModeLocked);
    if (mode == MAP_MODE_NIGHTMARE && GameModel::shared()->getNightMareMapProgress() == 0)
        return showToast(Tip::NightMareModeLocked);

    // Set before anything is redrawn, since the button highlights are compared with mapMode and
    // the map content is built for the new mode.
    mapMode = mode;
    GameStatic::shared()->setCurrentMapMode(mode);
    updateChangeModeBtnsStatus();
    makeBackground();
    makeMapContent();
}

// The frame names all three modes; a button's own picture is its highlight.
void GameMainLayer::updateChangeModeBtnsStatus()
{
    for (ZrButton* button : {world.normalModeBtn, world.hardModeBtn, world.nightmareModeBtn})
        button->getInternalImg()->setVisible(button->getTag() == mapMode);
}

} // namespace pipwall
