/*
 * Builds the waiting plate with its looping runner, drawn at 0.7 scale and 40 points above the
 * plate's centre; captions are placed from the same point, so they follow if it moves.
 */
#include "Game/ScreenGameLayer/UI/common/WaitPicture.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"

namespace pipwall {

Sprite* addWaitPicture(Node* parent)
{
    Sprite* plate = addSprite(parent, "loading_run_bg.png", winCenter());
    scaled(0.7f, addSkeleton(plate, WAIT_SKELETON, "loading_run", Play::Loop, runnerPositionOn(plate)));
    return plate;
}

Vec2 runnerPositionOn(const Sprite* plate)
{
    return centerOf(plate) + Vec2{0, 40};
}

} // namespace pipwall
