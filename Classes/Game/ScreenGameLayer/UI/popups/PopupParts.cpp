/*
 * Adds the glow to the parent and keeps it turning, half a turn each second.
 */
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"

#include "engine/actions/Actions.h"

namespace pipwall {

void addTurningGlow(Node* parent, Vec2 position)
{
    addPicture(parent, "fashishengji_guang.png", position)->runAction(act::forever(act::rotateBy(1, 180)));
}

} // namespace pipwall
