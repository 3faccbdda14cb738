/*
 * Offers the battle and its units shared helpers for effects that clean up after themselves, for
 * scaling and bars, and for positions on the field. Most work on the nodes they are given and keep
 * no state of their own.
 */
#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"

#include "Game/ScreenGameLayer/UI/battle/BattleRules.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"

namespace pipwall {

SpineModel* makeSkeleton(const std::string& name)
{
    return SpineModel::createWithFileName(name, "default", true);
}

SpineModel* addPassingEffect(Node* parent, const std::string& name, Vec2 position, int z)
{
    SpineModel* effect = addSkeleton(parent, name, "play", Play::Once, position, z);
    removeWhenPlayed(effect);
    return effect;
}

void removeWhenPlayed(SpineModel* skeleton)
{
    // The listener is also called at the end of a loop, so a looping skeleton would go after its
    // first round.
    skeleton->setCompleteListener([](SpineModel* played) { played->removeFromParent(); });
}

void removeAfter(Node* node, float seconds)
{
    node->runAction(act::sequence(act::delay(seconds), act::removeSelf()));
}

void restartAnimation(SpineModel* skeleton, const std::string& animation, bool loop)
{
    // An animation moves just the parts it has keys for; without the reset, the others would keep
    // the pose of the last one.
    skeleton->setToSetupPose();
    skeleton->playAnimation(0, animation, loop);
}

void stretchSkeleton(SpineModel* skeleton, Size size)
{
    const Size own = skeleton->getBoundingBox().size;
    // An empty pose has no size to divide by and keeps its scale. A pose of 200 by 100 stretched
    // to 400 by 300 gets the factors 2 and 3.
    if (own.width > 0 && own.height > 0)
        skeleton->setScale(size.width / own.width, size.height / own.height);
}

void stretchToWindow(Node* effect, Size drawnFor)
{
    effect->setScale(GameLayer::winSize.width / drawnFor.width, GameLayer::winSize.height / drawnFor.height);
}

float shareOf(int part, int whole)
{
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

void fillBar(Sprite* bar, const Sprite* background, float width)
{
    bar->setTextureWidth(width);
    // Both sprites are placed by their middles. On a background 200 wide, a bar of 50 moves 75 to
    // the left, and so both begin 100 left of the background's middle.
    bar->setPosition(background->getPosition() - Vec2{(background->getWidth() - width) / 2, 0});
}

Node* addFloatingNumber(Node* parent, int amount, Color color, Vec2 position, int z)
{
    constexpr float SECONDS = 0.5f;
    BitmapLabel* number = addArtText(parent, amount, 0.5f, position, z);
    number->setColor(color);
    number->runAction(
        act::sequence(act::together(act::moveBy(SECONDS, {0, 50}), act::fadeOut(SECONDS)), act::removeSelf()));
    return number;
}

Vec2 fieldCenter()
{
    return {GameLayer::winSize.width / 2, ATTACK_LINE_Y + (GameLayer::winSize.height - ATTACK_LINE_Y) / 2};
}

int depthAt(float y)
{
    // In a window 1334 high, a unit at 400 gets 934 and one at 900 gets 434, so the lower one is
    // drawn over the higher.
    return static_cast<int>(GameLayer::winSize.height - y);
}

Rect areaAround(Vec2 center, int width, int height)
{
    // A width of 75 reaches 37 to the left and 38 to the right, since only the offset is cut and
    // the size stays whole.
    return {center - Vec2{width / 2, height / 2}, {width, height}};
}

int randomSign()
{
    return Random::below(2) == 1 ? -1 : 1;
}

std::string skillSound(int element, SkillSound which)
{
    return gameConfig("masterSkillSound")[element][static_cast<int>(which)].asString();
}

} // namespace pipwall
