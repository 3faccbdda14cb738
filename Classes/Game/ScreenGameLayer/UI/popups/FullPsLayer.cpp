/*
 * Trades a watched ad for a stamina refill. The ad's end only sends the request to the server, and
 * the popup stays open until MSG_FULL_PS_OK arrives.
 */
#include "Game/ScreenGameLayer/UI/popups/FullPsLayer.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/ZrPlatform.h"

namespace pipwall {

bool FullPsLayer::init()
{
    if (!UIPopup::init())
        return false;
    Sprite* frame = addSprite(this, MAGE_BOX_FRAME, winCenter());
    addPicture(frame, "tili_buchongtishi.png", centerOf(frame) - Vec2{0, 130});

    const Vec2 offer = bottomOf(frame) + Vec2{0, 210};
    addButton(frame, "tili_guankanguanggaoanniu.png", {this, &FullPsLayer::adBtnDown}, offer);
    // The count is read once, when the popup is built; with 2 refills left of 5, the label reads
    // "2/5".
    const int refillsLeft = GameModel::shared()->userData["user_psSupplyTimesLeft"].asInt();
    addArtText(frame, ZrFormat("%d/%d", refillsLeft, gameConfig("psSupplyLimit").asInt()), 0.5f, offer - Vec2{0, 70});

    addCloseButton(frame, {frame->getWidth() - 70, frame->getHeight() / 2 + 50});
    return true;
}

void FullPsLayer::onEnter()
{
    // The base call registers the listener for the finished ad, without which adWatched would not
    // be reached.
    AdOfferPopup::onEnter();
    observe(MSG_FULL_PS_OK, &UIPopup::onClose);
}

void FullPsLayer::adWatched()
{
    ServerProtocol::user_fullPs();
    ZrPlatform::shared()->recordEvent("event_supplyTs");
}

} // namespace pipwall
