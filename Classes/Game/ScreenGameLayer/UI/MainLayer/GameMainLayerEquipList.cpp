/*
 * Lists the pieces of one slot in a scrolling grid and lets the player pick one to put on.
 * `showEquipWithSlot` rebuilds the grid from the model and forgets the pick; a tap on a piece then
 * stores its id and hangs the put-on button on it, which leads to the request. The list's
 * rectangle, noted when the list is made, limits the touches of both kinds of button. The tutorial
 * is told about the buttons along the way, as they are made anew each time.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/EquipRules.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/data/GameModel.h"
#include "Game/shell/TutorialManager.h"

#include <algorithm>

namespace pipwall {
namespace {

// Two rows of pieces, 200 apart, are 370 high: a list any lower cut the names along the bottom of the second.
constexpr Size LIST_SIZE{1000, 370};
constexpr int PIECES_PER_ROW = 5;
// Five pieces of 200 fill the list's width of 1000.
constexpr float PIECE_SPACING = 200;
constexpr char PUT_ON_BUTTON[] = "zhuangbei_zhuangbei.png";

} // namespace

void GameMainLayer::makeEquipList(Node* panel)
{
    MyScrollView* list = MyScrollView::createList(LIST_SIZE, PIECE_SPACING, 0, listPriority(), true);
    equipment.equipListView = place(panel, list, {135, 80});
    equipment.equipListRect = {onShownPage(list), LIST_SIZE};
}

void GameMainLayer::showEquipWithSlot(int slot, bool resetOffset)
{
    MyScrollView* list = equipment.equipListView;
    list->removeAllChildren();
    // Without a reset the player stays at the same place in the list, as after putting on a single
    // piece.
    if (resetOffset)
        list->setContentOffset({}, false);
    // The put-on button was a child of a piece just removed, so its reference must go as well, or
    // the next pick would try to remove it again. An id of 0 means no pick, which `sendEquipOn`
    // checks.
    equipment.equipPickedId = 0;
    equipment.equipOnBtn.reset();

    const std::vector<JsonView> pieces = listPieces(GameModel::shared()->equips[slot], equipment.equipMasterId);
    // The list is sorted best first, so the first free piece is also the best one. If none is free
    // this equals the count, which no index reaches.
    const auto bestFree = std::ranges::find_if(pieces, isFreePiece) - pieces.begin();
    const int count = static_cast<int>(pieces.size());
    for (int index = 0; index < count; ++index) {
        ZrButton* button = addListedPiece(pieces[index], index);
        if (slot == SLOT_ACCESSORY && index == bestFree)
            pointTutorialAtPiece(button);
    }
    list->cellCount = rowsFor(count, PIECES_PER_ROW);
}

ZrButton* GameMainLayer::addListedPiece(JsonView piece, int index)
{
    // Index 0 lies at (0, 200). Index 7 is the third in the second row: 7 % 5 = 2 gives x 400, and
    // 7 / 5 = 1 gives y 370 - 170 - 200 = 0. The division is on whole numbers, so a row shares one
    // y. A third row starts at -200, out of view until the list is scrolled.
    const Vec2 position{index % PIECES_PER_ROW * PIECE_SPACING,
                        LIST_SIZE.height - 170 - index / PIECES_PER_ROW * PIECE_SPACING};
    ZrButton* button = makePieceButton(piece["equipType"].asInt(), piece, {this, &GameMainLayer::equipInShowBtnDown});
    button->setIsSwallowTouch(false); // so that the list can be dragged by it
    // Pieces scrolled out of view are still in the list; the rectangle keeps them from taking taps
    // outside it.
    button->setConditionalTouchRect(equipment.equipListRect);
    if (!isFreePiece(piece))
        anchored(ANCHOR_TOP_RIGHT, addSprite(button, "zhuangbei_yizhuangbei.png", topRightOf(button)));
    return place(equipment.equipListView, tagged(piece["equipId"].asInt(), button), position);
}

void GameMainLayer::pointTutorialAtPiece(ZrButton* button)
{
    // Registered for both pick steps whatever the current step is, while the highlight below
    // belongs to one step alone.
    for (int step : {TutStep::PickPiece, TutStep::PickSecondPiece})
        pushTutStandIn(step, button, {this, &GameMainLayer::equipInShowBtnDown});

    TutorialManager* tutorial = TutorialManager::shared();
    if (tutorial->tutStep != TutStep::ListPieces)
        return;
    const Vec2 corner = equipment.equipListRect.origin;
    tutorial->setHighLightRect({corner - Vec2{50, 23}, {LIST_SIZE.width + 30, LIST_SIZE.height + 30}});
    tutorial->pushTutRegion(TutStep::ShowPieces, POINTING_HAND, corner + Vec2{850, 0});
}

void GameMainLayer::equipInShowBtnDown(Node* button)
{
    // A second tap on the picked piece changes nothing, and does not count as a tutorial step
    // either.
    if (button->getTag() == equipment.equipPickedId)
        return;
    equipment.equipPickedId = button->getTag();
    if (equipment.equipOnBtn)
        equipment.equipOnBtn->removeFromParent();
    const ZrButton::TapCallback onTap{this, &GameMainLayer::equipToOnButtonDown};
    equipment.equipOnBtn = anchored(ANCHOR_BOTTOM_LEFT, addControl(button, PUT_ON_BUTTON, onTap, {1, 0}));
    equipment.equipOnBtn->setConditionalTouchRect(equipment.equipListRect);

    TutorialManager* tutorial = TutorialManager::shared();
    // The pointer is meant for the step after this one, so it is handed over before
    // `currentStepDone` ends the present step.
    if (tutorial->tutStep == TutStep::PickPiece || tutorial->tutStep == TutStep::PickSecondPiece)
        tutorial->pushTutController(tutorial->tutStep + 1, PUT_ON_BUTTON, 0, worldPositionOf(equipment.equipOnBtn),
                                    onTap);
    tutorial->currentStepDone();
}

} // namespace pipwall
