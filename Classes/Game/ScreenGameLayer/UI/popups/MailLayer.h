#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonView.h"

#include <vector>

namespace pipwall {

class MailItem;
class MyScrollView;

/// The player's mails: the unread ones above the read ones, the newest first among each. It changes only when the
/// model reports a change.
class MailLayer : public UIPopup {
public:
    bool init() override;
    void onEnter() override;

private:
    using Rows = std::vector<MailItem*>; // top to bottom; the list owns them

    void makeContent();
    void addRow(JsonView mail);
    void arrangeRows();
    void deleteAllBtnDown();
    void rewardAllBtnDown();
    bool haveMailCanReward() const;

    void getOneNewMail();
    void readOneMailOk(int mailId);
    void deleteOneMail(int mailId);
    void rewardAllMailOk();

    RefPtr<MyScrollView> mailList;
    Rect listRect;
    Rows unreadItems;
    Rows readItems;
};

} // namespace pipwall
