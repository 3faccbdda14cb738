/*
 * Keeps the current step and moves it on. setTutStep takes over a saved step and startTut shows
 * it; from then on currentStepDone goes to the overlay, which clears the step and calls back
 * nextStep. That call shows the following step or ends the tutorial. The checks of tutOver come
 * before getTutLayer, because that would otherwise make a new overlay for a tutorial that is over.
 */
#include "Game/shell/TutorialManager.h"

#include "Game/data/GameModel.h"
#include "Game/shell/GameLayer.h"
#include "Game/shell/TutorialLayer.h"
#include "engine/core/Immortal.h"

namespace pipwall {
namespace {

bool stopsAt(int step)
{
    // AwaitTalents stops the tutorial only while the talents are locked; once they are unlocked,
    // it counts as an ordinary step.
    return step >= TutStep::Finished || (step == TutStep::AwaitTalents && !GameModel::shared()->isMofaUnlocked());
}

} // namespace

TutorialManager* TutorialManager::shared()
{
    return &immortal<TutorialManager>();
}

bool TutorialManager::setTutStep(int step)
{
    tutStep = step;
    tutOver = stopsAt(step);
    return tutOver;
}

void TutorialManager::startTut()
{
    if (tutOver)
        return;
    // A saved step 40 is shown as Resume first. When that is done, nextStep reads the saved number
    // from the user data again.
    if (tutStep > TutStep::Welcome)
        tutStep = TutStep::Resume;
    getTutLayer()->showTut(tutStep);
}

bool TutorialManager::stopTut()
{
    tutOver = true;
    // The root layer owns the overlay; the member is emptied before the overlay is taken off.
    if (TutorialLayer* overlay = std::exchange(_overlay, nullptr))
        overlay->removeFromParent();
    return true;
}

void TutorialManager::currentStepDone()
{
    if (!tutOver)
        getTutLayer()->currentStepDone(tutStep);
}

void TutorialManager::preRemoveTuTController()
{
    if (!tutOver)
        getTutLayer()->preRemoveTuTController(tutStep);
}

void TutorialManager::nextStep()
{
    if (tutOver)
        return;
    GameModel* model = GameModel::shared();
    tutStep = tutStep == TutStep::Resume ? model->userData["user_tutStep"].asInt() : tutStep + 1;
    // A stopping step is stored but not shown, and no MSG_TUT_STEP_CHANGED goes out for it.
    if (stopsAt(tutStep)) {
        stopTut();
        model->setTutStepLocaly(tutStep);
        return;
    }
    getTutLayer()->showTut(tutStep);
    ZrMessageManager::shared()->postMessage(MSG_TUT_STEP_CHANGED);
}

void TutorialManager::pushTutController(int step, const std::string& frameName, int tag, Vec2 worldPoint,
                                        ZrButton::TapCallback onTap)
{
    if (!tutOver)
        getTutLayer()->pushTutController(step, frameName, tag, worldPoint, std::move(onTap));
}

void TutorialManager::pushTutRegion(int step, const std::string& frameName, Vec2 worldPoint)
{
    if (!tutOver)
        getTutLayer()->pushTutRegion(step, frameName, worldPoint);
}

void TutorialManager::setHighLightRect(Rect rect)
{
    if (!tutOver)
        getTutLayer()->setHighLightRect(rect);
}

TutorialLayer* TutorialManager::getTutLayer()
{
    // An overlay that is no longer in the scene counts as missing. The new one starts without the
    // controls and markers registered on the old one.
    if (!_overlay || !_overlay->getParent()) {
        _overlay = createObject<TutorialLayer>();
        GameLayer::instance()->addChild(_overlay, RootZ::Overlay);
    }
    return _overlay;
}

} // namespace pipwall
