/*
 * Keeps each previewed mage firing in a loop. makeShotPreview starts it through holdThenAttack,
 * and from then on the skeleton callbacks drive it. The end of the attack animation leads through
 * aniOver to the next rest, while the fire_normal event makes keyFrameTrigger launch a shot that
 * ends in playBoom. The element tag is what tells the callbacks which shot to make, so it has to
 * be set before they run.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "engine/actions/Actions.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

// The dummy's feet are at 550, where thorns stop too; other bullets hit it 100 higher.
constexpr float TARGET_FEET_Y = 550;
constexpr float TARGET_BODY_Y = 650;
constexpr float REST_SECONDS = 1;
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr float THORN_BURST_SECONDS = 1;

} // namespace

// Under the talents each mage keeps shooting at a dummy, with the bullet that those talents have shaped.
// A mage and its shots are tagged with their element.
void GameMainLayer::makeShotPreview(Node* panel, int masterId, float x)
{
    const GameModel* model = GameModel::shared();
    const int element = model->getMasterType(masterId);
    SpineModel* mage = SpineModel::createWithFileName(std::to_string(model->getMasterIndex(masterId)), "default", true);
    place(panel, tagged(element, mage), {x, 90});
    mage->setCompleteListener({this, &GameMainLayer::aniOver});
    mage->setEventListener({this, &GameMainLayer::keyFrameTrigger});
    holdThenAttack(mage);
    anchored(ANCHOR_BOTTOM, addSprite(panel, ZrFormat("monster_ui_%d.png", element), {x, TARGET_FEET_Y}));
}

void GameMainLayer::holdThenAttack(SpineModel* model)
{
    model->playAnimation(0, "hold", true);
    model->runAction(act::sequence(act::delay(REST_SECONDS), act::call({this, [this, model] { playAttack(model); }})));
}

void GameMainLayer::playAttack(SpineModel* model)
{
    model->playAnimation(0, "attack", false);
}

// Mages and shots share this listener, so the animation name tells them apart. The looping hold
// and fly match neither name.
void GameMainLayer::aniOver(SpineModel* model, const std::string& animation)
{
    if (animation == "attack")
        holdThenAttack(model);
    else if (animation == "boom")
        model->removeFromParent();
}

void GameMainLayer::keyFrameTrigger(SpineModel* model, const std::string& event)
{
    if (event != "fire_normal")
        return;
    const int element = model->getTag();
    const bool creeps = element == ELEMENT_EARTH; // thorns go along the ground
    // The shot leaves from the top of the mage: one at y 90 with a box 200 high fires from y 290.
    const Vec2 start = model->getPosition() + Vec2{0, model->getBoundingBox().size.height};
    SpineModel* shot = addSkeleton(model->getParent(), creeps ? "jingji" : GameModel::shared()->getDiceShap(element),
                                   "fly", Play::Loop, start);
    shot->setTag(element);
    shot->setScale(creeps ? 1 : 0.6f);
    shot->setCompleteListener({this, &GameMainLayer::aniOver});
    shot->runAction(act::sequence(act::moveTo(FLIGHT_SECONDS, {start.x, creeps ? TARGET_FEET_Y : TARGET_BODY_Y}),
                                  act::call({this, [this, shot] { playBoom(shot); }})));
}

void GameMainLayer::playBoom(SpineModel* projectile)
{
    // These bullets burst in place, and aniOver removes them once the animation is complete.
    if (projectile->getTag() != ELEMENT_EARTH)
        return projectile->playAnimation(0, "boom", false);
    // Thorns burst as a second skeleton, removed by a timer. It takes its place from the
    // projectile, which therefore goes last.
    SpineModel* burst = addSkeleton(projectile->getParent(), GameModel::shared()->getDiceShap(ELEMENT_EARTH), "boom",
                                    Play::Once, projectile->getPosition());
    burst->runAction(act::sequence(act::delay(THORN_BURST_SECONDS), act::call({this, &GameMainLayer::removeTarget})));
    projectile->removeFromParent();
}

} // namespace pipwall
