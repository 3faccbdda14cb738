/*
 * Shows one mail on letter paper and keeps its data, from which the body, the rewards and the
 * deletion are served. The touch priority is settled in init, because makeContent passes it on to
 * the scrolling text and the reward row. Deleting is a round trip: the button sends a request, and
 * the layer closes when the confirmation names its own mail.
 */
#include "Game/ScreenGameLayer/UI/popups/MailDetailLayer.h"

#include "Game/ScreenGameLayer/UI/common/FormattedText.h"
#include "Game/ScreenGameLayer/UI/common/Lists.h"
#include "Game/ScreenGameLayer/UI/common/RewardIcons.h"
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"
#include "Game/data/GameModel.h"
#include "Game/data/Tip.h"
#include "Game/net/ServerProtocol.h"

#include <vector>

namespace pipwall {
namespace {

/// Ahead of the rows of the mail list beneath.
constexpr int DETAIL_PRIORITY = TouchPriority::Popup - 2;
constexpr float TEXT_WIDTH = 800;
constexpr float CELL_WIDTH = 200;
/// With more, the row of rewards scrolls.
constexpr int MAX_FIXED_CELLS = 3;

/// As reward descriptors.
std::vector<JsonTree> listRewards(JsonView rewards)
{
    // The order here is the order of the cells: gold, diamonds, items, equipment. Gold or diamonds
    // of zero or less get no cell, so 50 gold, no diamonds and two items make three cells.
    std::vector<JsonTree> list;
    if (const int gold = rewards[REWARDS_GOLD].asInt(); gold > 0)
        list.emplace_back(jsonList(REWARD_GOLD, gold));
    if (const int diamonds = rewards[REWARDS_DIAMONDS].asInt(); diamonds > 0)
        list.emplace_back(jsonList(REWARD_DIAMOND, diamonds));
    for (JsonView item : rewards[REWARDS_ITEMS])
        list.emplace_back(jsonList(REWARD_ITEM, item["itemIndex"].asInt(), item["itemCount"].asInt()));
    for (JsonView equipId : rewards[REWARDS_EQUIPS])
        list.emplace_back(jsonList(REWARD_EQUIP, equipId.asInt()));
    return list;
}

// An equipment picture brings its own frame.
Node* makeCell(JsonView reward)
{
    // The first element of a descriptor is its kind, which decides whether the picture is the cell
    // itself or lies on a frame.
    const bool isEquip = reward[0].asInt() == REWARD_EQUIP;
    Sprite* cell = Sprite::createWithFrameName(isEquip ? rewardIconName(reward) : "youjian_daojukuang.png");
    if (!isEquip)
        addSprite(cell, rewardIconName(reward), centerOf(cell));
    addArtText(cell, rewardAmount(reward), 0.4f, bottomOf(cell) + Vec2{0, 20}, 1);
    return cell;
}

} // namespace

bool MailDetailLayer::init()
{
    if (!UIPopup::init())
        return false;
    setTouchPriority(DETAIL_PRIORITY);
    return true;
}

void MailDetailLayer::onEnter()
{
    UIPopup::onEnter();
    observe(MSG_MAIL_DELETE_OK, &MailDetailLayer::deleteOneMail);
}

void MailDetailLayer::makeContent(JsonView mail)
{
    // Must come first, since addBody and addRewards read the member and not the argument.
    mailData = mail;
    bgSprite = addPicture(this, "youjian_xinjianditu.png", winCenter());
    const float middle = bgSprite->getWidth() / 2;

    shrunkTo(TEXT_WIDTH, addText(bgSprite, mail["mailTitle"].asString(), 60, COLOR_MAUVE, {middle, 1300}));
    const std::string greeting = tipText(Tip::MailGreeting, GameModel::shared()->getUserName());
    anchored(ANCHOR_LEFT, shrunkTo(TEXT_WIDTH, addText(bgSprite, greeting, 50, COLOR_MAUVE, {110, 1150})));
    addSprite(bgSprite, SEPARATOR_FRAME, {middle, 1100});

    // The body ends below the separator at 1100 in both cases: 700 + 350 = 1050 with rewards, 475
    // + 610 = 1085 without. The shorter one leaves room for the reward box around 550.
    if (mail["mailType"].asInt() == MAIL_TYPE_REWARD) {
        addBody({110, 700, 900, 350});
        addRewards();
    } else {
        addBody({110, 475, 900, 610});
    }

    shrunkTo(500, addText(bgSprite, mail["mailFrom"].asString(), 50, COLOR_MAUVE, {700, 390}));
    addText(bgSprite, ZrGetTimeStrWithTime(mail["mailDate"].asInt(), TIME_FORM_DATE), 45, COLOR_MAUVE, {700, 320});
    addButton(bgSprite, "youjian_shanchuanniu.png", {this, &MailDetailLayer::deleteBtnDown}, {middle, 200});
    addCloseButton(bgSprite, topRightOf(bgSprite) - Vec2{100, 70});
}

void MailDetailLayer::addBody(Rect area)
{
    Label* body = Label::create(mailData["mailMessage"].asString(), GAME_FONT, 45, {TEXT_WIDTH, 0}, HAlign::Left);
    body->setColor(COLOR_MAUVE);
    addScrollingText(bgSprite, body, area, getTouchPriority());
    // The closing line follows the area's lower edge, at 675 with rewards and at 450 without.
    addSprite(bgSprite, SEPARATOR_FRAME, bottomOf(bgSprite) + Vec2{0, area.minY() - 25});
}

void MailDetailLayer::addRewards()
{
    Sprite* box = addSprite(bgSprite, "youjian_daojukuangditu.png", bottomOf(bgSprite) + Vec2{0, 550});
    addSprite(box, "youjian_yilingqu.png", topRightOf(box));

    MyScrollView* row =
        addList(box, {10, 10, box->getWidth() - 10, box->getHeight() - 10}, CELL_WIDTH, 0, getTouchPriority());
    // The count serves as the column too, so cells start at 20, 220, 420, and the row ends up
    // knowing how many it has.
    for (JsonView reward : listRewards(mailData["mailRewards"]))
        place(row, makeCell(reward), {20 + CELL_WIDTH * row->cellCount++, 15});
    row->direction = MyScrollView::HORIZONTAL;
    // Needs the final count, hence after the loop: three cells are still aligned from the far
    // edge, a fourth switches to the near one.
    row->alignment = row->cellCount > MAX_FIXED_CELLS ? MyScrollView::FROM_NEAR_EDGE : MyScrollView::FROM_FAR_EDGE;
}

void MailDetailLayer::deleteBtnDown()
{
    // Nothing changes on screen yet; the layer stays open until the deletion is confirmed.
    ServerProtocol::delete_oneMail(mailData["mailId"].asInt());
}

void MailDetailLayer::deleteOneMail(int mailId)
{
    // The message reaches this layer for any deleted mail, so another id is ignored.
    if (mailId == mailData["mailId"].asInt())
        onClose();
}

} // namespace pipwall
