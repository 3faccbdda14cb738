/*
 * Puts a short notice over the game with the total attack power and a mark for a rise or fall. The
 * caller says which it was, and the number comes from the model, so the new total must be stored
 * before openNotice is called.
 */
#include "Game/ScreenGameLayer/UI/popups/PowerChangeTip.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "engine/actions/Actions.h"

namespace pipwall {

void PowerChangeTip::openNotice(bool increased)
{
    auto* tip = makeAutoreleased<PowerChangeTip>();
    tip->initMessageNotice(increased);
    GameLayer::instance()->addChild(tip, RootZ::Overlay);
}

void PowerChangeTip::initMessageNotice(bool increased)
{
    noticeBg = addSprite(this, "messageBg.png", winCenter());
    const Vec2 icon = centerOf(noticeBg) - Vec2{100, 0};
    addSprite(noticeBg, "zhujiemian_zhan.png", icon);
    const Node* power =
        anchored(ANCHOR_LEFT, addArtText(noticeBg, GameModel::shared()->totalAtkPower, 0.5f, icon + Vec2{80, 20}));
    // Placed 40 past the number's right edge, since its width varies with the digits.
    anchored(ANCHOR_LEFT, addSprite(noticeBg, increased ? "zhandouli_tisheng.png" : "zhnadouli_xiajiang.png",
                                    {power->getBoundingBox().maxX() + 40, icon.y}));
    // The fade is handed over as a callback, not started here.
    animateNotice(noticeBg, 0, {this, &PowerChangeTip::fadeThis});
}

void PowerChangeTip::fadeThis()
{
    noticeBg->runAction(act::fadeTo(NOTICE_FADE_SECONDS, 0));
}

} // namespace pipwall
