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

// Fire, thunder and water cast at a key frame.
bool castsAt(const std::string& event)
{
    return event == "luohuo" || event == "luolei" || event == "luobing";
}

// Wind and earth cast when their animation is over.
bool castsAfter(const std::string& animation)
{
    return animation == "play" || animation == "tu_appear";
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
    if (mofaZhenSpine) {
        mofaZhenSpine->setEventListener({this, &BattleLayer::oldKeyFrameTrigger});
        mofaZhenSpine->setCompleteListener({this, &BattleLayer::oldMofaZhenAniOver});
    }

    const SpellCircle& look = circleOf(element);
    if (look.screenEffect)
        stretchToWindow(addPassingEffect(this, look.screenEffect, {}, Z_ULTIMATE), look.screenEffectSize);
    const Vec2 position{winCenter().x, (look.y < 0 ? GameLayer::winSize.height : 0) + static_cast<float>(look.y)};
    mofaZhenSpine = tagged(masterId, addSkeleton(this, ZrFormat("%d_mofazhen", element), look.animation, Play::Once,
                                                 position, element == ELEMENT_EARTH ? Z_EARTH_CIRCLE : Z_ULTIMATE));
    mofaZhenSpine->setEventListener({this, &BattleLayer::lastKeyFrameTrigger});
    mofaZhenSpine->setCompleteListener({this, &BattleLayer::lastMofaZhenAniOver});

    countStreak(COUNTER_THUNDER_FEAT, element == ELEMENT_THUNDER);
}

void BattleLayer::endPreparation()
{
    discard(aoyiDarkLayer);
    resumeBattle();
}

void BattleLayer::lastKeyFrameTrigger(SpineModel* circle, const std::string& event)
{
    if (castsAt(event))
        endPreparation();
    oldKeyFrameTrigger(circle, event);
}

void BattleLayer::oldKeyFrameTrigger(SpineModel* circle, const std::string& event)
{
    if (castsAt(event))
        doAoyi(circle->getTag());
}

void BattleLayer::lastMofaZhenAniOver(SpineModel* circle, const std::string& animation)
{
    mofaZhenSpine = nullptr;
    if (castsAfter(animation))
        endPreparation();
    oldMofaZhenAniOver(circle, animation);
}

void BattleLayer::oldMofaZhenAniOver(SpineModel* circle, const std::string& animation)
{
    if (castsAfter(animation))
        doAoyi(circle->getTag());
    if (animation != "tu_appear") {
        circle->removeFromParent();
        return;
    }
    discard(earthShieldHoldSpine);
    earthShieldHoldSpine = circle;
    circle->removeCompleteListener();
    circle->playAnimation(0, "tu_hold", true);
}

} // namespace pipwall
