#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace pipwall {

class MyAlertView;
class ZrButton;

class MyAlertViewDelegate {
public:
    /// The alert has closed by one of its buttons; its `alertName` and `buttTag` say which.
    virtual void AlertViewButtDown(MyAlertView* alert) = 0;

protected:
    ~MyAlertViewDelegate() = default;
};

/// The modal alert: one or more pages of text, with up to two buttons. Without any it closes at a touch, or by itself.
class MyAlertView : public Layer {
public:
    enum ButtonTag : int { TAG_SURE = 0, TAG_CANCEL = 1 };

    /// `sureMode` "sure" adds the sure button. `cancelMode` is "NULL" for no cancel button, "cancel" or "settings".
    /// A delegate that is a reference-counted object may die before the alert; any other must outlive it.
    static MyAlertView* openMyAlertView(const std::string& name, const std::string& message,
                                        MyAlertViewDelegate* delegate, const std::string& sureMode,
                                        const std::string& cancelMode);

    bool initMyAlertView(const std::string& name, std::vector<std::string> messages, MyAlertViewDelegate* delegate,
                         const std::string& sureMode, const std::string& cancelMode);
    void closeAlertView();
    /// Has the open alerts be asked for touches first again, after another layer has registered at their priority.
    static void reclaimTouches();

    bool onTouchBegan(const Touch& touch) override;

    std::string alertName;
    int buttTag = NO_TAG;

protected:
    void registerWithTouchDispatcher() override;

private:
    void makeButtons(const std::string& sureMode, const std::string& cancelMode);
    void buttDown(Node* sender);
    void updateMessage();
    bool isLastMessage() const { return _messageIndex > _messages.size(); }

    std::vector<std::string> _messages;
    std::size_t _messageIndex = 0; // counts from 1
    RefPtr<Node> _frame;
    RefPtr<Node> _messageLabel;
    std::vector<RefPtr<ZrButton>> _buttons;
    Callback<MyAlertView*> _onAnswer;
};

/// An alert that only informs.
inline MyAlertView* showAlert(const std::string& message)
{
    return MyAlertView::openMyAlertView("", message, nullptr, "sure", "NULL");
}

/// An alert with both buttons.
inline MyAlertView* showQuestion(const std::string& name, const std::string& message, MyAlertViewDelegate* delegate)
{
    return MyAlertView::openMyAlertView(name, message, delegate, "sure", "cancel");
}

} // namespace pipwall
