#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonTree.h"

namespace pipwall {

/// One mail that has been read, with the rewards that it has brought. It closes when that mail is deleted.
class MailDetailLayer : public UIPopup {
public:
    bool init() override;
    void onEnter() override;
    void makeContent(JsonView mail);

private:
    void addBody(Rect area);
    void addRewards();
    void deleteBtnDown();
    void deleteOneMail(int mailId);

    RefPtr<Node> bgSprite;
    JsonTree mailData;
};

} // namespace pipwall
