/*
 * Turns the rewards of a reply into a grid of cells on a popup. keepLastRewards has to run before
 * showGrid, since the cells are made from the copied fields and not from the model. showGrid makes
 * the cells first and then picks the layout by their number: up to six sit straight on the frame,
 * more go into a scrolling list. Both layouts step through offsetOfCell, so they share the same
 * columns and row height.
 */
#include "Game/ScreenGameLayer/UI/popups/RewardGridPopup.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/TouchItem.h"
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"
#include "Game/data/GameModel.h"

namespace pipwall {
namespace {

constexpr int COLUMNS = 3;
constexpr float COLUMN_WIDTH = 230;
constexpr float ROW_HEIGHT = 220;
/// With more, the grid scrolls.
constexpr int MAX_FIXED_CELLS = 6;

// Rows fill from the left and go downwards, so y falls: index 4 is in column 1 of row 1 and gets
// {230, -220}.
Vec2 offsetOfCell(int index)
{
    return {index % COLUMNS * COLUMN_WIDTH, -(index / COLUMNS) * ROW_HEIGHT};
}

void placeOnFrame(Node* frame, const std::vector<TouchItem*>& cells)
{
    // One or two cells start nearer to the centre. From three on the first row is full and starts
    // at -310, and later rows begin under it.
    const float left = cells.size() == 1 ? -100 : cells.size() == 2 ? -200 : -310;
    for (int index = 0; TouchItem * cell : cells)
        place(frame, cell, centerOf(frame) + Vec2{left, 150} + offsetOfCell(index++));
}

} // namespace

void RewardGridPopup::keepLastRewards()
{
    const JsonView rewards = GameModel::shared()->lastRewards;
    gold = rewards[REWARDS_GOLD].asInt();
    diamond = rewards[REWARDS_DIAMONDS].asInt();
    items = rewards[REWARDS_ITEMS];
    equips = rewards[REWARDS_EQUIPS];
}

ZrButton* RewardGridPopup::showGrid()
{
    Sprite* frame = addPicture(this, "gongxihuode_daojubeidi.png", winCenter());
    const Vec2 title{frame->getWidth() / 2, frame->getHeight() * 0.9f};
    addTurningGlow(frame, title + Vec2{0, 70});
    addSprite(frame, "fuli_gongxihuode.png", title);

    const Cells cells = makeCells();
    if (cells.size() <= MAX_FIXED_CELLS)
        placeOnFrame(frame, cells);
    else
        placeInList(frame, cells);
    return addCloseButton(this, winCenter() - Vec2{0, frame->getHeight() / 2 + 130}, CONFIRM_BUTTON);
}

void RewardGridPopup::placeInList(Node* frame, const Cells& cells) const
{
    // Three whole rows, for the amounts hang below their cells.
    const Rect area{60, 240, frame->getWidth(), 3 * ROW_HEIGHT};
    MyScrollView* list =
        addList(frame, area, ROW_HEIGHT, rowsFor(static_cast<int>(cells.size()), COLUMNS), getTouchPriority());
    list->setIsSwallowTouch(false);
    for (int index = 0; TouchItem * cell : cells) {
        cell->setConditionalTouchRect(visibleRectOf(list));
        // In the 660 high list a cell 200 high puts index 0 at y 460 and index 3 one row lower, at
        // 240.
        place(list, cell, Vec2{30, area.size.height - cell->getHeight()} + offsetOfCell(index++));
    }
}

RewardGridPopup::Cells RewardGridPopup::makeCells() const
{
    Cells cells{makeGoldReward(), makeDiamondReward()};
    // The gold and diamond cells are null when there is nothing to show, and both layouts use the
    // entries without a check.
    std::erase(cells, nullptr);
    for (JsonView item : items)
        cells.push_back(makeItemReward(item[0].asInt(), item[1].asInt()));
    for (JsonView equipId : equips)
        cells.push_back(makeEquipReward(equipId.asInt()));
    return cells;
}

TouchItem* RewardGridPopup::makeGoldReward() const
{
    return gold > 0 ? TouchItem::create(jsonList(REWARD_GOLD, gold), getTouchPriority()) : nullptr;
}

TouchItem* RewardGridPopup::makeDiamondReward() const
{
    return diamond > 0 ? TouchItem::create(jsonList(REWARD_DIAMOND, diamond), getTouchPriority()) : nullptr;
}

TouchItem* RewardGridPopup::makeItemReward(int itemIndex, int count) const
{
    return TouchItem::create(jsonList(REWARD_ITEM, itemIndex, count), getTouchPriority());
}

TouchItem* RewardGridPopup::makeEquipReward(int equipId) const
{
    return TouchItem::create(jsonList(REWARD_EQUIP, equipId), getTouchPriority());
}

} // namespace pipwall
