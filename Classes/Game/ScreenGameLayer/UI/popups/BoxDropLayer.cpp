/*
 * Plays a box's opening animation and lets its events drive the rest. The burst event in the
 * middle brings up the reward grid, and the end of the animation removes the box, so for a while
 * both are on screen. The tutorial is told of a finished step at the burst and again when the
 * popup leaves.
 */
#include "Game/ScreenGameLayer/UI/popups/BoxDropLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameEnums.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {
namespace {

constexpr char OPENING_ANIMATION[] = "play";
constexpr char BURST_EVENT[] = "boom";

} // namespace

void BoxDropLayer::makeContent(int boxKind)
{
    keepLastRewards();
    boxName = boxKind == BOX_KIND_NORMAL ? "putongbaoxiang" : "gaojibaoxiang";
    showBoxAni();
}

void BoxDropLayer::onExit()
{
    TutorialManager::shared()->currentStepDone();
    RewardGridPopup::onExit();
}

void BoxDropLayer::showBoxAni()
{
    boxModel = addSkeleton(this, boxName, OPENING_ANIMATION, Play::Once, winCenter());
    boxModel->setEventListener({this, &BoxDropLayer::keyFrameTrigger});
    boxModel->setCompleteListener({this, &BoxDropLayer::aniOver});
}

void BoxDropLayer::keyFrameTrigger(SpineModel* /*model*/, const std::string& eventName)
{
    if (eventName != BURST_EVENT)
        return;
    // The grid comes first, because showResult queues the tutorial step for its confirm button
    // before the current step is reported as done.
    showResult();
    TutorialManager::shared()->currentStepDone();
}

void BoxDropLayer::aniOver(SpineModel* /*model*/, const std::string& animationName)
{
    if (animationName == OPENING_ANIMATION)
        boxModel->removeFromParent();
}

void BoxDropLayer::showResult()
{
    const ZrButton* confirm = showGrid();
    TutorialManager::shared()->pushTutController(TutStep::CloseBoxResult, CONFIRM_BUTTON, 0, confirm->getPosition(),
                                                 {this, &UIPopup::onClose});
}

} // namespace pipwall
