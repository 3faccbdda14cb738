/*
 * Shows two rule texts, one above the other, each in its own scrolling area.
 */
#include "Game/ScreenGameLayer/UI/popups/BoxTipsLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"

namespace pipwall {

bool BoxTipsLayer::init()
{
    if (!UIPopup::init())
        return false;
    frame = addPicture(this, "fuli_shuomingdikuang.png", winCenter());
    addRules(Tip::NormalBoxRules, {170, 990});
    addRules(Tip::BetterBoxRules, {170, 140});
    addCloseButton(frame, topRightOf(frame) - Vec2{70, 70});
    return true;
}

void BoxTipsLayer::addRules(Tip rules, Vec2 position)
{
    // Only the width is fixed, so a long text grows in height and scrolls within the 460 points of
    // its area.
    Label* text = MyFont::createStrokeAndShadow(tipText(rules), {600, 0}, HAlign::Left, VAlign::Center, GAME_FONT, 42,
                                                COLOR_WHITE, 2);
    addScrollingText(frame, text, {position, {900, 460}}, getTouchPriority() - 1);
}

} // namespace pipwall
