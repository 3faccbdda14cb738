/*
 * Builds a modal alert over the game layer, pages through its messages and reports the button that
 * closed it. Each press of a button stores its tag and turns the page; the press that goes past
 * the last page removes the alert and then calls the delegate. An alert without buttons goes away
 * at a touch or after a timer, and the delegate hears nothing.
 */
#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/LayerColor.h"

namespace pipwall {
namespace {

constexpr float BUTTON_Y = 170;
constexpr float SECONDS_WITHOUT_BUTTONS = 8;

Callback<MyAlertView*> callbackTo(MyAlertViewDelegate* delegate)
{
    if (!delegate)
        return {};
    const auto answer = [delegate](MyAlertView* alert) { delegate->AlertViewButtDown(alert); };
    // A reference-counted delegate is bound as the callback's target, while any other is held as a
    // bare pointer. That is why only the first kind may die early.
    if (Ref* mortal = dynamic_cast<Ref*>(delegate))
        return {mortal, answer};
    return answer;
}

} // namespace

MyAlertView* MyAlertView::openMyAlertView(const std::string& name, const std::string& message,
                                          MyAlertViewDelegate* delegate, const std::string& sureMode,
                                          const std::string& cancelMode)
{
    auto* alert = makeAutoreleased<MyAlertView>();
    alert->initMyAlertView(name, {message}, delegate, sureMode, cancelMode);
    GameLayer::instance()->addChild(alert, RootZ::Alert);
    return alert;
}

bool MyAlertView::initMyAlertView(const std::string& name, std::vector<std::string> messages,
                                  MyAlertViewDelegate* delegate, const std::string& sureMode,
                                  const std::string& cancelMode)
{
    if (!Layer::init())
        return false;
    alertName = name;
    _messages = std::move(messages);
    _onAnswer = callbackTo(delegate);
    setTouchEnabled(true);

    addChild(LayerColor::create(MODAL_DIM));
    _frame = addSprite(this, MAGE_BOX_FRAME, winCenter());
    makeButtons(sureMode, cancelMode);
    if (!_messages.empty())
        updateMessage();
    return true;
}

void MyAlertView::makeButtons(const std::string& sureMode, const std::string& cancelMode)
{
    const auto addAnswer = [this](const char* frameName, ButtonTag tag) {
        _buttons.emplace_back(
            tagged(tag, addButton(_frame, frameName, TouchPriority::Overlay, {this, &MyAlertView::buttDown},
                                  bottomOf(_frame) + Vec2{0, BUTTON_Y})));
    };
    // The cancel button has to be added first, because the placing below takes the front of the
    // list for the left side. Both pictures carry the same tag, so a delegate cannot tell
    // "settings" from "cancel" by `buttTag`.
    if (cancelMode != "NULL")
        addAnswer(cancelMode == "settings" ? "alertSetting.png" : "alertCancle.png", TAG_CANCEL);
    if (sureMode == "sure")
        addAnswer("alertSure.png", TAG_SURE);

    // A single button stays where it was put; only a pair is moved apart.
    if (_buttons.empty()) {
        scheduleOnce(&MyAlertView::closeAlertView, SECONDS_WITHOUT_BUTTONS);
    } else if (_buttons.size() == 2) {
        _buttons.front()->setPositionX(_frame->getWidth() * 0.35);
        _buttons.back()->setPositionX(_frame->getWidth() * 0.68);
    }
}

void MyAlertView::updateMessage()
{
    if (_messageLabel)
        std::exchange(_messageLabel, nullptr)->removeFromParent();
    // The index goes one past the last page to mark the end. With two pages it is 1 after opening,
    // 2 after the first press and 3 after the second, which closes the alert.
    ++_messageIndex;
    if (isLastMessage())
        return;
    const Size box{_frame->getWidth() * 0.7, _frame->getHeight() * 0.55};
    _messageLabel = addTextBox(_frame, _messages[_messageIndex - 1], MAGE_BOX_TEXT_SIZE, COLOR_BROWN, box,
                               HAlign::Center, VAlign::Center, bottomOf(_frame) + Vec2{30, 400});
}

void MyAlertView::buttDown(Node* sender)
{
    // Stored at each press, so the delegate sees the button of the last one. Before the last page,
    // cancel turns the page just as sure does.
    buttTag = sender->getTag();
    updateMessage();
    if (!isLastMessage())
        return;
    closeAlertView();
    _onAnswer(this);
}

void MyAlertView::closeAlertView()
{
    setTouchEnabled(false);
    removeFromParent();
}

void MyAlertView::reclaimTouches()
{
    // Switching touches off and on registers the node again, behind those already there in time
    // and so ahead of them in turn.
    const auto registerAnew = [](auto* node) {
        node->setTouchEnabled(false);
        node->setTouchEnabled(true);
    };
    for (Node* child : GameLayer::instance()->getChildren()) {
        if (auto* alert = dynamic_cast<MyAlertView*>(child)) {
            // The alert goes before its buttons. It accepts every touch that it is asked about, so
            // registered last it would keep them from its own buttons.
            registerAnew(alert);
            for (ZrButton* button : alert->_buttons)
                registerAnew(button);
        }
    }
}

bool MyAlertView::onTouchBegan(const Touch& /*touch*/)
{
    if (_buttons.empty())
        closeAlertView();
    return true;
}

void MyAlertView::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().add(this, TouchPriority::Overlay, true);
}

} // namespace pipwall
