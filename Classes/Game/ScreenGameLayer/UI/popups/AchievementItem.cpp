/*
 * Builds one row of the achievements list from a configuration row and the player's record for the
 * same type. The row itself stays fixed, while tier, progress and status are read from GameModel
 * again at each makeContent, so a rebuild is enough to show a new state. Building a row is not
 * free of side effects: one that ends up with a claim button raises its group's red point in the
 * model. Tapping that button only sends a request, and the row changes when rewardOk brings its
 * type back.
 */
#include "Game/ScreenGameLayer/UI/popups/AchievementItem.h"

#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/Tip.h"
#include "Game/net/ServerProtocol.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>

namespace pipwall {
namespace {

/// The "goalsType" of a goal that stays secret until it is reached.
constexpr int GOAL_HIDDEN = 3;
/// Ahead of the list, which swallows its touches.
constexpr int CLAIM_PRIORITY = TouchPriority::Popup - 2;

constexpr Vec2 STATUS_POSITION{1000, 185};
constexpr Color TITLE_COLOR{255, 180, 104};
constexpr Color REWARD_COLOR{255, 239, 124};

} // namespace

AchievementItem* AchievementItem::create(JsonView row, Rect visibleRect)
{
    return createObject<AchievementItem>(row, visibleRect);
}

bool AchievementItem::init(JsonView row, Rect visibleRect)
{
    _row = row;
    // Has to be stored before makeContent, which may hand it to the claim button.
    _visibleRect = visibleRect;
    _frame = anchored(ANCHOR_TOP_LEFT, addSprite(this, "chengjiu_neirongkuang.png", {}));
    makeContent();
    return true;
}

bool AchievementItem::isLocked(JsonView row)
{
    // An unlockType of 0 means the achievement needs no unlocking, so the model is not asked.
    return row["unlockType"].asInt() != 0 && !GameModel::shared()->isAchieveUnlocked(row["type"].asInt());
}

// Returns a reference into the model, so assigning to the result changes the flag itself.
bool& AchievementItem::redPointOf(int group)
{
    GameModel* model = GameModel::shared();
    // Any group other than the basic one gets the functional flag.
    return group == ACHIEVE_GROUP_BASIC ? model->basicAchieveRedPoint : model->functionalAchieveRedPoint;
}

void AchievementItem::makeContent()
{
    const JsonView record = GameModel::shared()->achieves[type()];
    const int progress = record["achieveProcess"].asInt();
    // The record's index is capped at the last tier, so a fully claimed achievement keeps showing
    // its final goal and reward. With three rewards, an index of 1 stays 1 and an index of 3
    // becomes 2.
    const int tier = std::min(record["archiveToReward"].asInt(), _row["rewards"].size() - 1);
    const int goal = _row["goals"][tier].asInt();
    const std::string description = isLocked(_row) ? unlockText() : goalText(progress, goal);
    const std::string reward = ZrStringFromFormat(_row["rewardDes"].asString(), _row["rewards"][tier].asInt());

    // Clears the old icon, texts and status, since a rebuild would otherwise draw over them.
    _frame->removeAllChildren();
    addSprite(_frame, _row["icon"].asString(), {150, 160});
    Label* title = UxFont::createStroke(_row["name"].asString(), GAME_FONT, 45, TITLE_COLOR, 1);
    anchored(ANCHOR_LEFT, place(_frame, title, {270, 230}));
    addStatus(progress, goal);
    anchored(ANCHOR_LEFT, shrunkTo(590, addText(_frame, description, 48, COLOR_WHITE, {270, 160})));
    anchored(ANCHOR_LEFT, shrunkTo(850, addText(_frame, reward, 45, REWARD_COLOR, {270, 80})));
}

std::string AchievementItem::unlockText() const
{
    const int unlockType = _row["unlockType"].asInt();
    if (unlockType < 1 || unlockType > 3)
        return {};
    // Types 1 and 2 take the first unlock goal, type 3 the second.
    return ZrStringFromFormat(_row["unlockDes"].asString(), _row["unlockGoals"][unlockType == 3 ? 1 : 0].asInt());
}

std::string AchievementItem::goalText(int progress, int goal) const
{
    // The secret ends as soon as progress equals the goal, the same point at which addStatus
    // offers the claim.
    if (progress < goal && _row["goalsType"].asInt() == GOAL_HIDDEN)
        return tipText(Tip::AchieveGoalHidden);
    return ZrStringFromFormat(_row["goalsDes"].asString(), goal);
}

void AchievementItem::addStatus(int progress, int goal)
{
    // The order matters: a locked or finished row must never reach the claim button, whatever its
    // progress.
    if (isLocked(_row))
        addSprite(_frame, "chengjiu_weijiesuotupian.png", {1000, 160});
    else if (GameModel::shared()->achieveFinished(type()))
        addSprite(_frame, "chengjiu_yiwancheng.png", STATUS_POSITION);
    else if (progress < goal)
        addProgressBar(progress, goal);
    else
        addClaimButton();
}

void AchievementItem::addProgressBar(int progress, int goal)
{
    ZrProgressBar* bar = makePlainBar("chengjiu_jindutiaodikaung.png", "chengjiu_jindutiao.png", goal);
    place(_frame, bar, STATUS_POSITION)->setProgress(progress);
    shrunkTo(bar->getWidth() * 0.95f,
             addArtText(bar, ZrFormat("%d/%d", progress, goal), 0.5f, centerOf(bar) + Vec2{0, 20}));
}

void AchievementItem::addClaimButton()
{
    ZrButton* button = addButton(_frame, "chengjiu_lingquanniu.png", CLAIM_PRIORITY,
                                 {this, &AchievementItem::rewardBtnDown}, STATUS_POSITION);
    // The tag carries the type to rewardBtnDown. The touch rectangle keeps a button that has
    // scrolled out of the list from reacting.
    tagged(type(), button)->setConditionalTouchRect(_visibleRect);
    redPointOf(_row["group"].asInt()) = true;
}

void AchievementItem::rewardBtnDown(Node* sender)
{
    ServerProtocol::achieve_reward(sender->getTag());
}

void AchievementItem::rewardOk(int claimedType)
{
    if (claimedType == type())
        makeContent();
}

} // namespace pipwall
