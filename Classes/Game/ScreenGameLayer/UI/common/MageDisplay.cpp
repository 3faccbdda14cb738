/*
 * Works out a mage's values for a level and puts looping skeleton animations for the mage and its
 * element on a parent node.
 */
#include "Game/ScreenGameLayer/UI/common/MageDisplay.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"

namespace pipwall {

int valueAtLevel(JsonView base, JsonView growth, int level)
{
    // Growth is linear on the base, and level 1 gives the base itself. A base of 15 with a growth
    // of 0.25 gives 18.75 at level 2, cut to 18.
    return static_cast<int>(base.asInt() * (1 + growth.asDouble() * (level - 1)));
}

void addMagePortrait(Node* parent, int masterId, float scale, Vec2 feet)
{
    const auto addLayer = [&](const std::string& skeleton) {
        scaled(scale, addSkeleton(parent, skeleton, "play", Play::Loop, feet));
    };
    const GameModel* model = GameModel::shared();
    // The water portrait is made of two skeletons, which share scale and position to fit together.
    // Other elements name their single one in the mage's configuration row.
    if (model->getMasterType(masterId) == ELEMENT_WATER) {
        addLayer("100003_lihui_hou");
        addLayer("100003_lihui_qian");
    } else {
        addLayer(GameStatic::shared()->getMagicianCfg(model->getMasterIndex(masterId))["lihuiSpineName"].asString());
    }
}

Node* addSpellCircle(Node* parent, int element, Vec2 center)
{
    SpineModel* circle = addSkeleton(parent, ZrFormat("%d_mofazhen_ui", element), "playui", Play::Loop, center);
    // A twentieth of the normal speed, so one second of the animation lasts twenty.
    circle->setSpeedScale(0.05f);
    return scaled(0.8f, circle);
}

} // namespace pipwall
