/*
 * Walks the scene's nodes in drawing order and starts afresh at each one that covers the screen,
 * so that what is left is the topmost such node and the controls drawn after it.
 */
#include "Front.h"

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "engine/scene/Director.h"

#include <set>

namespace pipwall {
namespace {

bool coversTheScreen(const NodeInfo& info)
{
    static const std::set<std::string> SCREENS = {
        "LoadScreen",     "GameLoadingLayer",   "GameMainLayer", "BattleLoading",  "BattleLayer",
        "TutBattleLayer", "SpeicalBattleLayer", "MyAlertView",   "WaitForNetwork", "PlatformLoadingDialog"};
    if (info.className == "TutorialLayer")
        return info.touchPriority.has_value(); // during free play it lets touches through
    return SCREENS.contains(info.className) || dynamic_cast<UIPopup*>(info.node.get());
}

} // namespace

Front frontOf(const SceneDriver& game)
{
    const Rect screen(Vec2{}, Director::shared().getWinSize());
    Front front;
    // A main screen with two buttons, then a popup with one, gives the popup and its one button.
    for (NodeInfo& info : game.nodes()) {
        if (coversTheScreen(info))
            front = {info.className, {}};
        else if (info.touchPriority && screen.contains(info.rect.center()))
            front.controls.push_back(std::move(info));
    }
    return front;
}

} // namespace pipwall
