/*
 * Wraps a skeleton in a node that passes animation calls on to it and hands its events to
 * listeners together with the model. Two things can halt the skeleton: the battle's pause message
 * and the owner's own hold, which outlasts the battle's resumption. The wrapper itself is not
 * paused, only the skeleton inside it.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/SpineModel.h"

#include "engine/actions/Actions.h"
#include "engine/skeleton/SkeletonNode.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {

SpineModel* SpineModel::createWithFileName(const std::string& name, const std::string& skin, bool fromCache)
{
    auto* model = makeAutoreleased<SpineModel>();
    return model->initWithFileName(name, skin, fromCache) ? model : nullptr;
}

bool SpineModel::initWithFileName(const std::string& name, const std::string& skin, bool fromCache)
{
    if (!Node::init())
        return false;
    // spineScale is used only when loading from files; the cached way does not read it.
    _skeleton = fromCache ? SkeletonNode::createFromCache(name) : SkeletonNode::createFromFiles(name, spineScale);
    _skeleton->setSkin(skin);
    addChild(_skeleton);
    return true;
}

void SpineModel::onEnter()
{
    Node::onEnter();
    // A model that enters after the pause message was sent has not heard it and plays on. The
    // revive wave in BattleLayer depends on this.
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_PAUSE, &SpineModel::pauseAni);
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_RESUME, &SpineModel::resumeAni);
}

void SpineModel::playAnimation(int track, const std::string& name, bool loop)
{
    _skeleton->setAnimation(track, name, loop);
}

void SpineModel::addAnimation(int track, const std::string& name, bool loop)
{
    _skeleton->addAnimation(track, name, loop);
}

void SpineModel::clearTracks()
{
    _skeleton->clearTracks();
}

void SpineModel::setToSetupPose()
{
    _skeleton->setToSetupPose();
}

void SpineModel::setSkin(const std::string& name)
{
    _skeleton->setSkin(name);
}

void SpineModel::setColor(Color color)
{
    Node::setColor(color);
    _skeleton->setColor(color);
}

void SpineModel::setSpeedScale(float scale)
{
    _skeleton->setTimeScale(scale);
}

void SpineModel::setInvincibility(bool on)
{
    // Ends a blink that is still running, so that switching on twice does not stack two. The blink
    // may stop while the skeleton is hidden, hence the setVisible that follows.
    _skeleton->stopAllActions();
    _skeleton->setVisible(true);
    if (on)
        _skeleton->runAction(act::forever(act::blink(2, 10)));
}

Rect SpineModel::getBoundingBox() const
{
    return _skeleton->getBoundingBox();
}

float SpineModel::getTimeWithAnimationName(const std::string& name) const
{
    return _skeleton->getAnimationDuration(name);
}

Vec2 SpineModel::getWorldLeftDownPonit(const std::string& slotName) const
{
    const std::optional<Vec2> corner = _skeleton->getSlotCorner(slotName);
    // A caller cannot tell a slot without a picture from a corner that really lies at (0, 0).
    return corner ? _skeleton->convertToWorldSpace(*corner) : Vec2{};
}

void SpineModel::setEventListener(EventListener listener)
{
    _skeleton->setEventListener({this, [this, listener](int /*track*/, const SkeletonEvent& event) {
                                     listener(this, event.name, event.intValue, event.floatValue, event.stringValue);
                                 }});
}

void SpineModel::setCompleteListener(CompleteListener listener)
{
    _skeleton->setCompleteListener({this, [this, listener](int track) {
                                        // The skeleton reports just the track, so the name is
                                        // looked up. If the track has no animation by now, the
                                        // listener is not called.
                                        const std::string animation = _skeleton->getCurrentAnimation(track);
                                        if (!animation.empty())
                                            listener(this, animation);
                                    }});
}

void SpineModel::removeEventListener()
{
    _skeleton->setEventListener(nullptr);
}

void SpineModel::removeCompleteListener()
{
    _skeleton->setCompleteListener(nullptr);
}

void SpineModel::pauseAni()
{
    // Actions that run on the model itself, such as a move, are not stopped here. The blink runs
    // on the skeleton and stops with it.
    _skeleton->pauseSchedulerAndActions();
}

void SpineModel::resumeAni()
{
    // The battle's resume message also arrives here and must not release a model that its owner
    // holds.
    if (!pausedByControl)
        _skeleton->resumeSchedulerAndActions();
}

void SpineModel::pauseAniByControll()
{
    pausedByControl = true;
    pauseAni();
}

void SpineModel::resumeAniAfterControll()
{
    // Cleared first, or resumeAni would do nothing.
    pausedByControl = false;
    resumeAni();
}

} // namespace pipwall
