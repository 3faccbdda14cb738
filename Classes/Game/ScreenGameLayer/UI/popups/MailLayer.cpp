/*
 * Keeps the mail rows in two groups, unread and read, and lays them out as one column. The buttons
 * send requests, and the rows change when the model's messages arrive. Single changes move, add or
 * remove one row and then arrange the column again, while the bulk messages rebuild it from the
 * model. Both groups hold plain pointers to rows owned by the list, so a row must leave its group
 * when it leaves the list.
 */
#include "Game/ScreenGameLayer/UI/popups/MailLayer.h"

#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/ScreenGameLayer/UI/popups/MailDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/MailItem.h"
#include "Game/ScreenGameLayer/UI/popups/ShowRewardsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/net/ServerProtocol.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr float ROW_HEIGHT = 200;

/// Null if none of the rows shows that mail.
MailItem* takeRow(std::vector<MailItem*>& rows, int mailId)
{
    // Takes the row out of the group but not out of the list, so the caller can regroup it or
    // remove it.
    const auto found = std::ranges::find(rows, mailId, &MailItem::getMailId);
    if (found == rows.end())
        return nullptr;
    MailItem* row = *found;
    rows.erase(found);
    return row;
}

} // namespace

bool MailLayer::init()
{
    if (!UIPopup::init())
        return false;
    use("TP/Mail.plist");
    Sprite* frame = addPicture(this, "youjian_ditu.png", winCenter());
    mailList = addList(frame, {80, 280, 1000, 1120}, ROW_HEIGHT, 0, getTouchPriority());
    // Measured before makeContent, because each row is created with this rectangle as its touch
    // limit.
    listRect = visibleRectOf(mailList);
    makeContent();

    addCloseButton(frame, topRightOf(frame) - Vec2{130, 80});
    addButton(frame, "youjian_yijianshanchuanniu.png", {this, &MailLayer::deleteAllBtnDown}, {350, 150});
    addButton(frame, "youjian_yijianlingquanniu.png", {this, &MailLayer::rewardAllBtnDown}, {850, 150});
    return true;
}

void MailLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_MAIL_READ_OK, &MailLayer::readOneMailOk);
    observe(MSG_MAIL_NEW, &MailLayer::getOneNewMail);
    observe(MSG_MAIL_DELETE_OK, &MailLayer::deleteOneMail);
    observe(MSG_MAIL_DELETE_ALL_OK, &MailLayer::makeContent);
    observe(MSG_MAIL_REWARD_ALL_OK, &MailLayer::rewardAllMailOk);
}

void MailLayer::makeContent()
{
    // The groups are emptied together with the list; otherwise they would keep pointers to rows
    // that it has let go.
    unreadItems.clear();
    readItems.clear();
    clearList(mailList);
    for (JsonView mail : GameModel::shared()->mails)
        addRow(mail);
    arrangeRows();
}

// Each mail is newer than those before it, so it goes to the top of its group.
void MailLayer::addRow(JsonView mail)
{
    MailItem* row = place(mailList, MailItem::create(mail, listRect));
    Rows& group = row->getStatus() == MAIL_STATUS_READ ? readItems : unreadItems;
    // Mails 1, 2 and 3 of one group thus end up as 3, 2, 1.
    group.insert(group.begin(), row);
}

void MailLayer::arrangeRows()
{
    int count = 0;
    // The count runs on from the unread group into the read one, so no gap lies between them. In a
    // list 1120 high, the first three rows hang from 1120, 920 and 720.
    for (const Rows* group : {&unreadItems, &readItems}) {
        for (MailItem* row : *group)
            row->setPosition(10, mailList->getHeight() - ROW_HEIGHT * count++);
    }
    mailList->cellCount = count;
}

void MailLayer::deleteAllBtnDown()
{
    // With no read mail there is nothing to delete, so a notice takes the place of the request.
    if (readItems.empty())
        showToast(Tip::NoMailToDelete);
    else
        ServerProtocol::delete_allMail();
}

void MailLayer::rewardAllBtnDown()
{
    if (haveMailCanReward())
        ServerProtocol::reward_allMail();
    else
        showToast(Tip::NoMailToReward);
}

bool MailLayer::haveMailCanReward() const
{
    // Read mails are left out, even those that brought rewards.
    return std::ranges::any_of(unreadItems, [](const MailItem* row) { return row->getMailType() == MAIL_TYPE_REWARD; });
}

void MailLayer::getOneNewMail()
{
    const JsonView mails = GameModel::shared()->mails;
    // Relies on the model having appended the mail before it sends the message.
    addRow(mails[mails.size() - 1]);
    arrangeRows();
}

void MailLayer::readOneMailOk(int mailId)
{
    MailItem* row = takeRow(unreadItems, mailId);
    // A repeated message finds the row no longer among the unread ones and stops here.
    if (!row)
        return;
    const auto isOlder = [mailId](const MailItem* other) { return other->getMailId() < mailId; };
    // The read group falls by id, so the row goes before the first smaller one: 7 enters 9, 6, 2
    // between 9 and 6. With none smaller it goes to the end.
    readItems.insert(std::ranges::find_if(readItems, isOlder), row);
    arrangeRows();
    // Comes before the popup opens, so the data passed on already says that the mail is read.
    row->mailReaded();

    const MailDetailLayer* detail = openPopup<MailDetailLayer>(row->getMailData());
    if (row->getMailType() == MAIL_TYPE_REWARD)
        ShowRewardsLayer::open(ShowRewardsLayer::Others::Hide, detail->getTouchPriority());
}

void MailLayer::deleteOneMail(int mailId)
{
    // Looks among the read rows alone; an id that is not there removes nothing.
    if (MailItem* row = takeRow(readItems, mailId))
        row->removeFromParent();
    arrangeRows();
}

void MailLayer::rewardAllMailOk()
{
    // The list is rebuilt first, so it is up to date beneath the rewards.
    makeContent();
    ShowRewardsLayer::open(ShowRewardsLayer::Others::Hide);
}

} // namespace pipwall
