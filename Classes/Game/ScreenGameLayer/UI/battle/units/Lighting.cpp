/*
 * Draws a flickering chain between two points for half a second. The sprite is anchored at its
 * bottom, so the node can be placed on the first point, turned towards the second and stretched to
 * reach it. A looping frame animation makes the flicker, while a scheduled call ends the chain's
 * life. Messages pause and resume it along with the battle.
 */
#include "Game/ScreenGameLayer/UI/battle/units/Lighting.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/core/ZrGeometry.h"
#include "framework/core/ZrMessageManager.h"

namespace pipwall {
namespace {

constexpr float LIFE_SECONDS = 0.5f;
constexpr float SECONDS_PER_FRAME = 0.05f;

} // namespace

Lighting* Lighting::create()
{
    return createObject<Lighting>();
}

bool Lighting::init()
{
    if (!Node::init())
        return false;
    chainSprite = anchored(ANCHOR_BOTTOM, addSprite(this, "liansuo1.png", {}));
    Animation flicker{.frames = {}, .delayPerFrame = SECONDS_PER_FRAME};
    for (const char* frame : {"liansuo2.png", "liansuo3.png", "liansuo4.png"})
        flicker.frames.push_back(SpriteFrameCache::shared().frame(frame));
    chainSprite->runAction(act::forever(act::animate(std::move(flicker))));
    scheduleOnce(&Lighting::disappear, LIFE_SECONDS);
    return true;
}

void Lighting::stretchBetween(Vec2 from, Vec2 to)
{
    const float fromVertical = getRotationAngle(from, to);
    // The angle is measured from the vertical. An angle of 30 serves a target above, becomes 150
    // for one below, and is negated for one to the left.
    const float angle = from.y < to.y ? fromVertical : 180 - fromVertical;
    setRotation(from.x > to.x ? -angle : angle);
    // A chain 100 high spanning 300 is scaled by 3. Only the length is stretched, not the width.
    setScaleY(getDisBetweenPoint(from, to) / getHeight());
    setPosition(from);
}

Size Lighting::getContentSize() const
{
    return chainSprite->getContentSize();
}

void Lighting::onEnter()
{
    Node::onEnter();
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_PAUSE, &Lighting::pauseAni);
    ZrMessageManager::shared()->observe(this, MSG_BATTLE_RESUME, &Lighting::resumeAni);
}

} // namespace pipwall
