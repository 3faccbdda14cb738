/*
 * Runs the timeline of a toast and builds the plain text toast on it. The whole show is one
 * sequence of actions on the background; at its end the parent is removed, and everything in it
 * goes too. The fade is left to a callback, since only the owner knows which nodes have to fade.
 */
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/actions/Actions.h"

namespace pipwall {

void animateNotice(Node* background, float delay, Callback<Node*> fade)
{
    // With a delay the background stays hidden until the sequence shows it. After the delay the
    // show lasts 3 seconds: 0.2 to pop up, 1.5 to hold, 0.3 to rise, 0.5 to rest and 0.5 to fade.
    background->setVisible(delay <= 0);
    ActionPtr appear = act::sequence(act::delay(delay), act::call([](Node* node) { node->setVisible(true); }),
                                     act::scaleTo(0.1f, 1.3f), act::scaleTo(0.1f, 1));
    ActionPtr rise = act::moveBy(0.3f, {0, 2 * background->getHeight()}, ease::out(3));
    // The sequence only waits while the callback's own actions run, so a fade longer than
    // NOTICE_FADE_SECONDS would be cut short. The parent is looked up now, so the background must
    // already have been added to it.
    ActionPtr vanish = act::sequence(act::call(std::move(fade)), act::delay(NOTICE_FADE_SECONDS),
                                     act::call({background->getParent(), &Node::removeFromParent}));
    background->runAction(
        act::sequence(std::move(appear), act::delay(1.5f), std::move(rise), act::delay(0.5f), std::move(vanish)));
}

void MyMessageNotice::openMessageNotice(const std::string& text, float delay)
{
    auto* notice = makeAutoreleased<MyMessageNotice>();
    notice->initMessageNotice(text, delay);
    GameLayer::instance()->addChild(notice, RootZ::Overlay);
}

void MyMessageNotice::initMessageNotice(const std::string& text, float delay)
{
    _background = addSprite(this, "messageBg.png", winCenter());
    _label = addStrokeText(_background, text, 45, COLOR_WHITE, centerOf(_background));
    animateNotice(_background, delay, {this, &MyMessageNotice::fadeThis});
}

void MyMessageNotice::fadeThis()
{
    _background->runAction(act::fadeTo(NOTICE_FADE_SECONDS, 0));
    // The label gets its own, shorter fade and is gone before the background.
    _label->runAction(act::fadeTo(0.3f, 0));
}

} // namespace pipwall
