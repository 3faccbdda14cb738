/*
 * Hangs the frame, text and button on one node that starts a screen height up, so moving that node
 * carries the whole alert in and out.
 */
#include "Game/ScreenGameLayer/UI/popups/JtAlertView.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"

namespace pipwall {
namespace {

constexpr float SLIDE_SECONDS = 0.5f;

Vec2 aboveScreen()
{
    return {0, GameLayer::winSize.height};
}

} // namespace

JtAlertView* JtAlertView::create(const std::string& text)
{
    auto* alert = makeAutoreleased<JtAlertView>();
    alert->makeContent(text);
    return alert;
}

void JtAlertView::makeContent(const std::string& text)
{
    if (!init())
        return;
    setTouchPriority(TouchPriority::Overlay);

    dropNode = addNode(this, aboveScreen());
    // Centred within the node, so the frame reaches the middle of the screen when the node lands
    // at the origin.
    Sprite* frame = addSprite(dropNode, "alertViewBg.png", winCenter());
    addArtText(frame, text, 1, {frame->getWidth() / 2, frame->getHeight() * 0.6f});
    ZrButton* button = addButton(frame, "okBtn.png", {this, &JtAlertView::closeBtnDown}, bottomOf(frame));
    button->setPositionY(button->getHeight() * 0.7f);
    dropNode->runAction(act::moveTo(SLIDE_SECONDS, {}, ease::bounceOut()));
}

void JtAlertView::closeBtnDown()
{
    // Closing is the last step of the sequence; called directly, it would cut the slide short.
    dropNode->runAction(act::sequence(act::moveTo(SLIDE_SECONDS, aboveScreen()), act::call({this, &UIPopup::onClose})));
}

} // namespace pipwall
