/*
 * Sends the equipment page's requests and redraws the page when their replies come. Each button
 * handler works from the selected slot and master, settles what it can without the server, with a
 * toast or a question, and sends ids rather than changing the model. The reply handlers take no
 * details from the message: they draw the current selection again from the model, and some also
 * complete a tutorial step.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/EquipRules.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {

void GameMainLayer::equipToOnButtonDown()
{
    const JsonView inventory = GameModel::shared()->equips[equipment.equipSlot];
    const JsonView picked = inventory[equipment.equipPickedId];
    // An empty slot counts as quality 0, so a picked piece of quality 2 gives a gain of 2 there.
    const int gain = qualityOf(picked) - qualityOf(inventory[equipment.equipSlotOnId]);
    const auto ask = [this](Tip question) { showQuestion(EQUIP_ALERT, tipText(question), this); };

    // The order matters: equal quality is turned down first, whoever wears the piece. A piece that
    // another master wears needs a confirmation even if it is better, a free one just if it is
    // worse.
    if (gain == 0)
        showToast(Tip::EquipSameQuality);
    else if (!isFreePiece(picked))
        ask(gain < 0 ? Tip::ConfirmTakeWorseEquip : Tip::ConfirmTakeEquip);
    else if (gain < 0)
        ask(Tip::ConfirmWorseEquip);
    else
        sendEquipOn();
}

void GameMainLayer::sendEquipOn()
{
    // A late reply may have redrawn the list, and dropped the pick, behind the question.
    if (equipment.equipPickedId == 0)
        return;
    ServerProtocol::equip_oneOn(equipment.equipSlot, equipment.equipMasterId, equipment.equipSlotOnId,
                                equipment.equipPickedId, TutorialManager::shared()->tutStep);
}

void GameMainLayer::equipOffBtnDown()
{
    ServerProtocol::equip_oneOff(equipment.equipSlot, equipment.equipMasterId, equipment.equipSlotOnId);
}

void GameMainLayer::autoCombineEquipBtnDown()
{
    const int slot = equipment.equipSlot;
    // Slots count from 1, the rows of the index table from 0.
    const Combination plan =
        planCombination(GameModel::shared()->equips[slot], GameStatic::shared()->equipIndexReflex[slot - 1]);
    // Created pieces come from removed ones, so an empty removal list means that the whole plan is
    // empty.
    if (plan.removed.empty())
        return showToast(Tip::NothingToCombine);
    ServerProtocol::equip_autoComibe(slot, TutorialManager::shared()->tutStep, plan.removed, plan.created);
}

void GameMainLayer::autoPackBtnDown()
{
    const GameModel* model = GameModel::shared();
    JsonTree putOn;
    JsonTree takeOff;
    for (int slot = 1; slot <= EQUIP_SLOT_COUNT; ++slot) {
        const int wornId = model->getMasterEquipIdBySlot(equipment.equipMasterId, slot);
        const JsonView upgrade = findUpgrade(model->equips[slot], wornId);
        // No free piece beats the worn one, so this slot appears in neither list.
        if (upgrade.isNull())
            continue;
        putOn.edit().append(jsonList(slot, upgrade["equipId"].asInt()));
        // Both lists hold pairs of slot and equipment id. If slot 2 wears piece 15 and piece 40 is
        // better, [2, 40] is put on and [2, 15] taken off; an empty slot adds to the first list
        // alone.
        if (wornId > 0)
            takeOff.edit().append(jsonList(slot, wornId));
    }
    if (putOn.empty())
        return showToast(Tip::NothingToEquip);
    ServerProtocol::equip_autoPack(equipment.equipMasterId, putOn, takeOff);
}

void GameMainLayer::equipOneOk()
{
    redrawEquipment(false);
    // Comes after the redraw, which reads the current step when it points the tutorial at a piece.
    TutorialManager::shared()->currentStepDone();
}

void GameMainLayer::equipOffOneOk()
{
    redrawEquipment(false);
}

void GameMainLayer::equipAutoCombineOk()
{
    // Back to the top: combining can shorten the list by many pieces, and the old offset might lie
    // beyond its end.
    redrawEquipment(true);
    TutorialManager::shared()->currentStepDone();
}

void GameMainLayer::equipAutoPackOk()
{
    // Several slots may have changed at once, so the master's equipment is redrawn as a whole.
    updateMasterEquipment(equipment.equipMasterId);
    checkEquipRedPoint();
}

void GameMainLayer::newEquipGot()
{
    redrawEquipment(true);
}

// Only the model knows what a reply has changed: a late one was not about what is selected now.
void GameMainLayer::redrawEquipment(bool resetOffset)
{
    // Also refreshes which piece the slot holds before the list below it is rebuilt and the pick
    // dropped.
    updateSlotBtns();
    showEquipWithSlot(equipment.equipSlot, resetOffset);
    checkEquipRedPoint();
}

} // namespace pipwall
