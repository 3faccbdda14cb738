/*
 * Sets the scene for the current tutorial step: depending on tutStep, showTutObj turns to a page,
 * opens a popup, lights up an area or starts a timer. A step without a case is left as it is.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/popups/GenerateNameLayer.h"
#include "Game/data/GameEnums.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {
namespace {

/// Long enough to watch the fire mage shoot.
constexpr float SHOT_PREVIEW_SECONDS = 3;

// The region with the hand belongs to the step after the current one, so this has to run while the
// explaining step is still current. An area at {100, 900} with the offset {350, -30} puts the hand
// at {450, 870}.
void highlightForNextStep(const Rect& area, Vec2 handOffset)
{
    TutorialManager* tutorial = TutorialManager::shared();
    tutorial->setHighLightRect(area);
    tutorial->pushTutRegion(tutorial->tutStep + 1, POINTING_HAND, area.origin + handOffset);
}

} // namespace

// A step at which a player may resume turns to its page itself, since the home screen opens on the world.
void GameMainLayer::showTutObj()
{
    switch (TutorialManager::shared()->tutStep) {
    case TutStep::ChooseName:
        openPopup<GenerateNameLayer>();
        break;
    case TutStep::OpenDiceSheet:
        slideToPage(TAB_MAGES);
        break;
    case TutStep::PutOnPiece:
        // Given relative to the top bar, so the area follows the bar wherever a page has put it.
        highlightForNextStep({topBar->convertToWorldSpace({650, -80}), {300, 180}}, {350, -30});
        break;
    case TutStep::ListPieces:
        jumpToPage(TAB_EQUIPMENT);
        equipment.equipSlot = 0;
        // No button was tapped, so a bare node with the slot's tag serves as the sender.
        equipSlotBtnDown(tagged(SLOT_ACCESSORY, Node::create()));
        break;
    case TutStep::SelectSecondMage:
        jumpToPage(TAB_EQUIPMENT);
        break;
    case TutStep::ExplainTalentSlots:
    case TutStep::ExplainTalentSlotsAgain:
        highlightForNextStep({onShownPage(talents.talentListNode, {85, 1050}), {1060, 200}}, {800, 20});
        break;
    case TutStep::ShowTalentSlots:
    case TutStep::ShowTalentSlotsAgain:
        TutorialManager::shared()->setHighLightRect({onShownPage(talents.talentListNode, {85, 50}), {190, 700}});
        break;
    case TutStep::ShowTalentColumn:
    case TutStep::ShowTalentColumnAgain:
        // checkTutState ends this step when the time is up, without waiting for a tap.
        scheduleOnce(&GameMainLayer::checkTutState, SHOT_PREVIEW_SECONDS);
        break;
    case TutStep::AddSecondTalentPoint:
    case TutStep::AddThirdTalentPoint:
    case TutStep::AddFourthTalentPoint:
        slideToPage(TAB_TALENTS);
        break;
    }
}

void GameMainLayer::checkTutState()
{
    TutorialManager::shared()->currentStepDone();
}

} // namespace pipwall
