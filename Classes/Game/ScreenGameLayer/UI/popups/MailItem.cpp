/*
 * Builds a mail row as one wide button and decides what a tap does from the status in the row's
 * own data. A read mail opens at once, while an unread one sends a request. When mailReaded is
 * called later, it changes that status, so the next tap opens the mail directly.
 */
#include "Game/ScreenGameLayer/UI/popups/MailItem.h"

#include "Game/ScreenGameLayer/UI/common/FormattedText.h"
#include "Game/ScreenGameLayer/UI/popups/MailDetailLayer.h"
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"
#include "Game/data/GameEnums.h"
#include "Game/data/Tip.h"
#include "Game/net/ServerProtocol.h"
#include "framework/core/ZrTime.h"

#include <algorithm>

namespace pipwall {
namespace {

/// Ahead of the list, which swallows its touches.
constexpr int ROW_PRIORITY = TouchPriority::Popup - 1;
constexpr char READ_ICON[] = "youjian_yiduyoujian.png";
constexpr float TEXT_SIZE = 30;
constexpr float TEXT_LEFT = 250;
/// What the age and the reward mark keep for themselves at the right end.
constexpr float RIGHT_MARGIN = 240;

/// The device's clock may be behind the server's.
unsigned secondsSince(std::int64_t time)
{
    // Clamped before the cast, because a negative difference would wrap to a huge unsigned number:
    // a mail dated 10 seconds ahead counts as 0 seconds old.
    return static_cast<unsigned>(std::max<std::int64_t>(0, ZrGetCurrentTimeSec() - time));
}

void addLine(Node* row, const std::string& text, float y)
{
    // Of a row 1000 wide, 1000 - 250 - 240 = 510 remain for the text.
    const float room = row->getWidth() - TEXT_LEFT - RIGHT_MARGIN;
    anchored(ANCHOR_LEFT, shrunkTo(room, addText(row, text, TEXT_SIZE, COLOR_MAUVE, {TEXT_LEFT, y})));
}

} // namespace

MailItem* MailItem::create(JsonView mail, Rect rect)
{
    return createObject<MailItem>(mail, rect);
}

bool MailItem::init(JsonView mail, Rect rect)
{
    // Both members must be set before makeContent, which reads them.
    mailData = mail;
    visibleRect = rect;
    makeContent();
    return true;
}

void MailItem::makeContent()
{
    ZrButton* row = anchored(ANCHOR_TOP_LEFT, addButton(this, "youjian_youjiandanfengditu.png", ROW_PRIORITY,
                                                        {this, &MailItem::showMailDetail}, {}));
    // Without this, a row scrolled out of the list's window could still be tapped.
    row->setConditionalTouchRect(visibleRect);
    // The row gets a touch before the list does; letting it pass on allows a drag that starts on a
    // row to scroll the list.
    row->setIsSwallowTouch(false);

    statusIcon = addSprite(row, getStatus() == MAIL_STATUS_UNREAD ? "youjian_weiduyoujian.png" : READ_ICON,
                           {150, row->getHeight() / 2});
    addLine(row, tipText(Tip::MailTitle, mailData["mailTitle"].asString()), 130);
    addLine(row, tipText(Tip::MailSender, mailData["mailFrom"].asString()), 60);

    const float right = row->getWidth() - 80;
    // Worked out once, when the row is built; it does not advance while the list is open.
    const std::string age = ZrStringFromSecondsPlainStyle(secondsSince(getDate()));
    anchored(ANCHOR_RIGHT, addText(row, age, TEXT_SIZE, COLOR_MAUVE, {right, 130}));
    if (getMailType() == MAIL_TYPE_REWARD)
        addSprite(row, "youjian_jianglitubiao.png", {right - 50, 70});
}

// An unread mail opens when the server has confirmed the reading.
void MailItem::showMailDetail()
{
    if (getStatus() == MAIL_STATUS_READ)
        openPopup<MailDetailLayer>(mailData);
    else
        ServerProtocol::user_readOneMail(getMailId());
}

void MailItem::mailReaded()
{
    statusIcon->setFrameName(READ_ICON);
    // Changes along with the icon, since showMailDetail goes by this value.
    mailData.edit("mailStatus") = MAIL_STATUS_READ;
}

} // namespace pipwall
