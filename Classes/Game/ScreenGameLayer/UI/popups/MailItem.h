#pragma once

#include "Game/data/JsonTree.h"
#include "engine/scene/Node.h"

namespace pipwall {

class Sprite;

/// One row of the mail list, with its own copy of the mail. It hangs down from its position.
class MailItem : public Node {
public:
    /// The row takes touches only inside `rect`, the list's part of the screen.
    static MailItem* create(JsonView mail, Rect rect);
    bool init(JsonView mail, Rect rect);

    /// Marks the row and its copy as read.
    void mailReaded();

    int getMailId() const { return mailData["mailId"].asInt(); }
    int getStatus() const { return mailData["mailStatus"].asInt(); }
    int getMailType() const { return mailData["mailType"].asInt(); }
    int getDate() const { return mailData["mailDate"].asInt(); }
    JsonView getMailData() const { return mailData; }

private:
    using Node::init;

    void makeContent();
    void showMailDetail();

    JsonTree mailData;
    Rect visibleRect;
    RefPtr<Sprite> statusIcon;
};

} // namespace pipwall
