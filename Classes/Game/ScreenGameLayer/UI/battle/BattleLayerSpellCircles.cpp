// The first phase of an ultimate: the battle stands in the dark while the mage's spell circle plays.
// Several circles may play at once. Each casts its own ultimate, and only the newest lets the battle go on.
#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleEffects.h"
#include "Game/ScreenGameLayer/UI/battle/BattleRewards.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "engine/scene/LayerColor.h"
#include "framework/core/ZrString.h"

namespace pipwall {
namespace {

struct SpellCircle {
    const char* animation;
    int y; ///< counted from the top of the window when it is negative
    const char* screenEffect = nullptr;
    Size screenEffectSize{};
};

const SpellCircle& circleOf(int element)
{
    static constexpr std::array<SpellCircle, ELEMENT_COUNT> BY_ELEMENT{{
        {"play_huo", 1160, "fire_screen", {2454, 3709}},
        {"play_lei", -1400},
        {"play_bing", -1400, "ice_screen", {1700, 3600}},
        {"play", 1160, "wind_screen", {1800, 3600}},
        {"tu_appear", 1310},
    }};
    return BY_ELEMENT.at(element - 1);
}

} // namespace

void BattleLayer::doAoyiPre(int masterId)
{
    const int element = GameModel::shared()->getMasterType(masterId);
    if (battleEnded || element < ELEMENT_FIRE || element > ELEMENT_EARTH)
        return;
    if (!aoyiDarkLayer) {
        aoyiDarkLayer = place(this, LayerColor::create(withOpacity(COLOR_BLACK, 80)), {}, Z_ULTIMATE);
        pauseBattle();
    }

    const SpellCircle& look = circleOf(element);
    if (look.screenEffect)
        stretchToWindow(addPassingEffect(this, look.screenEffect, {}, Z_ULTIMATE), look.screenEffectSize);
    const Vec2 position{winCenter().x, (look.y < 0 ? GameLayer::winSize.height : 0) + static_cast<float>(look.y)};
    mofaZhenSpine = tagged(masterId, addSkeleton(this, ZrFormat("%d_mofazhen", element), look.animation, Play::Once,
                                                 position, element == ELEMENT_EARTH ? Z_EARTH_CIRCLE : Z_ULTIMATE));
    mofaZhenSpine->setEventListener({this, &BattleLayer::circleKeyFrameTrigger});
    mofaZhenSpine->setCompleteListener({this, &BattleLayer::circleAniOver});

    countStreak(COUNTER_THUNDER_FEAT, element == ELEMENT_THUNDER);
}

// Fire, thunder and water cast at a key frame.
void BattleLayer::circleKeyFrameTrigger(SpineModel* circle, const std::string& event)
{
    if (event == "luohuo" || event == "luolei" || event == "luobing")
        castFrom(circle);
}

// Wind and earth cast when their animation is over.
void BattleLayer::circleAniOver(SpineModel* circle, const std::string& animation)
{
    if (animation == "tu_appear") {
        discard(earthShieldHoldSpine);
        earthShieldHoldSpine = circle;
        circle->removeCompleteListener();
        circle->playAnimation(0, "tu_hold", true);
        castFrom(circle);
        return;
    }
    if (animation == "play")
        castFrom(circle);
    circle->removeFromParent();
}

void BattleLayer::castFrom(SpineModel* circle)
{
    if (circle == mofaZhenSpine) {
        mofaZhenSpine = nullptr;
        discard(aoyiDarkLayer);
        resumeBattle();
    }
    doAoyi(circle->getTag());
}

} // namespace pipwall
