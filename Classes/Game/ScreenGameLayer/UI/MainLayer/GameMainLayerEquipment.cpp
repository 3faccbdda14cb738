/*
 * Builds the equipment page, on which the player picks a mage, then one of the mage's slots, and
 * sees the piece worn there. Picking a mage goes through updateMasterEquipment, which rebuilds the
 * slot buttons and then selects the staff slot; picking a slot refreshes the take-off button and
 * the list for that slot. These paths share equipMasterId, equipSlot and equipSlotOnId, so the
 * mage has to be set before the slots are built. Red points are worked out per slot and passed
 * upwards, from slot to mage icon to the page's tab.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/EquipRules.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/popups/EquipInfosLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {
namespace {

// Slots count from 1, so slot n sits at index n - 1.
constexpr Vec2 SLOT_POSITIONS[EQUIP_SLOT_COUNT] = {{300, 1300}, {900, 1300}, {300, 830}, {900, 830}};
// Slot 2 gets tag 38, for example. This keeps the points apart from the slot buttons, which share
// their parent and use the bare slot number as tag.
constexpr int SLOT_RED_POINT_TAGS = 36; ///< plus the slot
constexpr int EFFECT_BOX_TAG = 10086;
constexpr int TAKE_OFF_TAG = 10087;

void highlightEffect(const Node* slotButton, Size box)
{
    const Vec2 center = onShownPage(slotButton);
    // From the middle of the button back to its lower left corner, then down by the height of the
    // effect box, which hangs below the button. A box of 300 by 140 gives a highlight of 310 by
    // 140 that starts 15 left of that corner and 140 below it.
    const Vec2 corner = center - centerOf(slotButton) - Vec2{15, box.height};
    TutorialManager::shared()->setHighLightRect({corner, {box.width + 10, box.height}});
    TutorialManager::shared()->pushTutRegion(TutStep::ShowPieceEffect, POINTING_HAND, center + Vec2{150, -250});
}

} // namespace

// The overlay for the slots and the piece list come before the mage icons, because
// makeEquipMasterIcons selects a mage at once and that fills both. The red points are checked
// last, when the icons and slots they belong to exist.
Node* GameMainLayer::makeEquipment()
{
    Node* page = MainPage::create(TAB_EQUIPMENT);
    Node* panel = addPicture(page, "zhuangbei_zhuangbeidikuang.png", centerOf(page) - Vec2{0, 50});
    equipment.equipSlotNode = addOverlay(panel);
    makeEquipList(panel);
    makeEquipMasterIcons(panel);

    const ZrButton::TapCallback onCombine{this, &GameMainLayer::autoCombineEquipBtnDown};
    const ZrButton* combine = addControl(panel, "zhuangbei_zidonghecheng.png", onCombine, {320, 500});
    pushTutStandIn(TutStep::CombinePieces, combine, onCombine);
    addControl(panel, "zhuangbei_yijianzhuangbei.png", &GameMainLayer::autoPackBtnDown, {600, 500});
    addControl(panel, "zhuangbei_zhuangbeitujian.png", &GameMainLayer::equipInfosBtnDown, {870, 500});
    checkEquipRedPoint();
    return page;
}

// Adds one icon per mage, tagged with the mage's id so that the tap handlers can read it back. The
// frame is created first because the fire mage is selected inside the loop, which moves the frame.
void GameMainLayer::makeEquipMasterIcons(Node* panel)
{
    equipment.equipMasterFrame = addSprite(panel, SELECT_FRAME, {});
    const GameModel* model = GameModel::shared();
    int place = 0;
    for (int masterId : model->masters.ids()) {
        const int element = model->getMasterType(masterId);
        ZrButton* icon = addControl(panel, ZrFormat("%d_icon.png", model->getMasterIndex(masterId)),
                                    &GameMainLayer::equipMasterSelected, {180 + 215 * place++, 1550});
        icon->setTag(masterId);
        // Keyed by element, not by place or id; checkEquipRedPoint looks the point up by the same
        // sum.
        redPoints[RedPoint::EquipmentIcons + element] = addRedPoint(icon, {20, 20});
        if (element == ELEMENT_THUNDER)
            pushTutStandIn(TutStep::SelectSecondMage, icon, {this, &GameMainLayer::tutEquipMasterSelected});
        if (element == ELEMENT_FIRE)
            equipMasterSelected(icon);
    }
}

void GameMainLayer::equipMasterSelected(Node* icon)
{
    // A second tap on the same mage must not rebuild the slots, which would throw the player back
    // to the staff slot.
    if (icon->getTag() == equipment.equipMasterId)
        return;
    equipment.equipMasterFrame->setPosition(icon->getPosition());
    updateMasterEquipment(icon->getTag());
    // updateMasterEquipment has just made new, hidden slot points, so they need to be evaluated
    // again for this mage.
    checkEquipSlotRedP(icon->getTag());
}

// Handles the tutorial's own button instead of the icon. There is no check for an unchanged mage
// here, so the tutorial step is completed in either case.
void GameMainLayer::tutEquipMasterSelected(Node* button)
{
    // The button's position is not in the panel's coordinates, unlike an icon's, so it is
    // converted before the frame takes it.
    equipment.equipMasterFrame->setPosition(equipment.equipSlotNode->convertToNodeSpace(button->getPosition()));
    updateMasterEquipment(button->getTag());
    TutorialManager::shared()->currentStepDone();
}

// Switches the page to another mage by throwing away the portrait, slot buttons and slot points
// and building them anew. The id is stored before updateSlotBtns, which reads it to find the worn
// pieces.
void GameMainLayer::updateMasterEquipment(int masterId)
{
    Node* slots = equipment.equipSlotNode;
    slots->removeAllChildren();
    equipment.equipMasterId = masterId;
    // No slot has number 0, so the staff slot selected below always counts as a change. With the
    // old value left in place, equipSlotBtnDown could return early and leave the list of the
    // previous mage on screen.
    equipment.equipSlot = 0;

    const int masterIndex = GameModel::shared()->getMasterIndex(masterId);
    addPicture(slots, ZrFormat("master_%d_bigIcon.png", masterIndex), centerOf(slots) + Vec2{0, 100});
    updateSlotBtns();
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        const Node* button = slots->getChildByTag(slot);
        const Vec2 corner = button->getPosition() + centerOf(button) - Vec2{10, 10};
        // The points are siblings of the slot buttons, not children, so they survive
        // updateSlotBtns. They stay hidden until checkEquipSlotRedP finds an upgrade.
        hidden(tagged(SLOT_RED_POINT_TAGS + slot, addSprite(slots, RED_POINT, corner, 1)));
    }
    equipSlotBtnDown(slots->getChildByTag(SLOT_STAFF));

    for (int step : {TutStep::SelectSlot, TutStep::SelectSecondSlot})
        pushTutStandIn(step, slots->getChildByTag<ZrButton>(SLOT_ACCESSORY), {this, &GameMainLayer::equipSlotBtnDown},
                       equipIconName(SLOT_ACCESSORY, 0));
}

// Replaces the slot buttons but keeps the chosen slot. New take-off buttons start hidden, hence
// the closing call to showWornPiece.
void GameMainLayer::updateSlotBtns()
{
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        equipment.equipSlotNode->removeChildByTag(slot);
        makeSlotBtn(slot, GameModel::shared()->getMasterEquipIdBySlot(equipment.equipMasterId, slot));
    }
    showWornPiece();
}

ZrButton* GameMainLayer::makeSlotBtn(int slot, int equipId)
{
    const JsonView piece = GameModel::shared()->equips[slot][equipId];
    ZrButton* button = makePieceButton(slot, piece, {this, &GameMainLayer::equipSlotBtnDown});
    place(equipment.equipSlotNode, tagged(slot, button), SLOT_POSITIONS[slot - 1]);
    // Nothing is worn in this slot, so the button stays a bare placeholder without a take-off
    // button or effect box.
    if (piece.isNull())
        return button;

    ZrButton* takeOff = addControl(button, "zhuangbei_xiexia.png", &GameMainLayer::equipOffBtnDown, {2, 0});
    hidden(tagged(TAKE_OFF_TAG, anchored(ANCHOR_BOTTOM_LEFT, takeOff)));

    Sprite* box = tagged(EFFECT_BOX_TAG, addSprite(button, "zhuangbei_tips.png", bottomOf(button) - Vec2{0, 70}));
    const int element = GameModel::shared()->getMasterType(equipment.equipMasterId);
    addTextBox(box, getEquipDesInfo(element, piece["equipIndex"].asInt()), 25, COLOR_WHITE,
               {box->getWidth() - 10, box->getHeight()}, HAlign::Center, VAlign::Center, centerOf(box));
    // The tutorial has just had a piece put on in the chosen slot, so its effect text is pointed
    // out as soon as the box exists.
    if (TutorialManager::shared()->tutStep == TutStep::PutOnSecondPiece && slot == equipment.equipSlot)
        highlightEffect(button, box->getContentSize());
    return button;
}

ZrButton* GameMainLayer::makePieceButton(int slot, JsonView piece, ZrButton::TapCallback onTap)
{
    ZrButton* button =
        ZrButton::buttonWithSpriteFrameName(equipIconName(slot, qualityOf(piece)), controlPriority(), std::move(onTap));
    if (!piece.isNull())
        addEquipName(button, piece["equipIndex"].asInt());
    return button;
}

std::string GameMainLayer::getEquipDesInfo(int element, int equipIndex)
{
    return EquipInfosLayer::getEquipDesInfo(element, equipIndex);
}

// Selects a slot and loads its list. Tapping the chosen slot again does nothing.
void GameMainLayer::equipSlotBtnDown(Node* button)
{
    if (button->getTag() == equipment.equipSlot)
        return;
    equipment.equipSlot = button->getTag();
    showWornPiece();
    showEquipWithSlot(equipment.equipSlot, true);

    TutorialManager* tutorial = TutorialManager::shared();
    // Both tutorial steps end only after the list for the slot is shown.
    if (tutorial->tutStep == TutStep::SelectSlot || tutorial->tutStep == TutStep::SelectSecondSlot)
        tutorial->currentStepDone();
}

// Caches the id of the piece worn in the chosen slot and shows the take-off button there alone. It
// needs a button for each slot; an empty slot has no take-off button, so that lookup may give
// null.
void GameMainLayer::showWornPiece()
{
    equipment.equipSlotOnId = GameModel::shared()->getMasterEquipIdBySlot(equipment.equipMasterId, equipment.equipSlot);
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        if (Node* takeOff = equipment.equipSlotNode->getChildByTag(slot)->getChildByTag(TAKE_OFF_TAG))
            takeOff->setVisible(slot == equipment.equipSlot);
    }
}

// An upgrade is whatever findUpgrade picks from the pieces of this slot, measured against the worn
// one; a null result means there is none.
bool GameMainLayer::equipSlotShowRedP(int masterId, int slot)
{
    const GameModel* model = GameModel::shared();
    return !findUpgrade(model->equips[slot], model->getMasterEquipIdBySlot(masterId, slot)).isNull();
}

// Tells whether a mage has an upgrade for any slot. Only the mage on show has slot points to
// update; for the others just the result counts.
bool GameMainLayer::checkEquipSlotRedP(int masterId)
{
    if (!areRedPointsShown())
        return false;
    bool any = false;
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        const bool hasUpgrade = equipSlotShowRedP(masterId, slot);
        if (masterId == equipment.equipMasterId)
            equipment.equipSlotNode->getChildByTag(SLOT_RED_POINT_TAGS + slot)->setVisible(hasUpgrade);
        // No early exit on the first hit, since the remaining slots still need their points set.
        any |= hasUpgrade;
    }
    return any;
}

// Carries the result of each mage to its icon, and the sum of them to the tab: one upgrade for one
// mage lights one slot, one icon and the tab.
void GameMainLayer::checkEquipRedPoint()
{
    const GameModel* model = GameModel::shared();
    bool any = false;
    for (int masterId : model->masters.ids()) {
        const bool hasUpgrade = checkEquipSlotRedP(masterId);
        showRedPoint(RedPoint::EquipmentIcons + model->getMasterType(masterId), hasUpgrade);
        any |= hasUpgrade;
    }
    showRedPoint(RedPoint::EquipmentTab, any);
}

void GameMainLayer::equipInfosBtnDown()
{
    openPopup<EquipInfosLayer>();
}

} // namespace pipwall
