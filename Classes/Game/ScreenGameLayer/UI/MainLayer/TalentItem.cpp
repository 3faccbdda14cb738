/*
 * Shows a talent's effect and points and lets the player change the points. A tap on a button only
 * sends a request; the number shown changes when MSG_TALENT_ADJUSTED comes back and the item reads
 * its points from the model again. Free points are shared by the talents, so an item also
 * refreshes its buttons when another talent changes.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/TalentItem.h"

#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/net/ServerProtocol.h"
#include "Game/shell/TutorialManager.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr int BUTTON_PRIORITY = -2;
constexpr char ADD_BUTTON[] = "addTalent.png";

// The talents whose effect is no percentage
constexpr int TYPE_BLAST_AREA = 2; ///< a width and a height
constexpr int TYPE_CHAIN_LENGTH = 3;
constexpr int TYPE_TWIST_SECONDS = 9;

// Indexed by the points spent, from none to four; more points keep the last colour.
constexpr Color COLOR_BY_POINTS[] = {{255, 255, 255}, {139, 255, 107}, {107, 229, 255}, {253, 74, 255}, {255, 180, 74}};

/// The nearest row that a table by points has.
int rowFor(int points, int rowCount)
{
    // With 5 rows, 7 points give row 4. An empty table gives 0, as the outer max catches the -1.
    return std::max(0, std::min(points, rowCount - 1));
}

bool hasFreePoint()
{
    return GameModel::shared()->userData["talentPoints"].asInt() > 0;
}

} // namespace

TalentItem* TalentItem::create(int element, JsonView talent)
{
    return createObject<TalentItem>(element, talent);
}

bool TalentItem::init(int talentElement, JsonView talent)
{
    element = talentElement;
    // The id names the talent to the server and in messages, while the index finds its row in the
    // talent table.
    talentId = talent["talentId"].asInt();
    talentIndex = talent["talentIndex"].asInt();
    talentPoint = talent["talentPoint"].asInt();
    const JsonView row = GameStatic::shared()->talentCfg[talentIndex];
    talentType = row["type"].asInt();
    effects = row["effect"];

    anchored(ANCHOR_RIGHT, addSprite(this, row["picName"].asString(), {0, 50}));
    effectLabel = anchored(ANCHOR_LEFT, addArtText(this, "", 0.5f, {30, 70}));
    const Sprite* caption = addSprite(this, "talent_dangqiantianfudian.png", {0, -30});
    pointLabel = anchored(ANCHOR_LEFT, addArtText(this, "", 0.5f, {caption->getWidth() / 2 + 30, -10}));
    minusBtn =
        addButton(this, "minusTalent.png", BUTTON_PRIORITY, {this, &TalentItem::minusTalent}, -ADD_BUTTON_OFFSET);
    addBtn = addButton(this, ADD_BUTTON, BUTTON_PRIORITY, {this, &TalentItem::addTalent}, ADD_BUTTON_OFFSET);
    minusBtn->setTag(talentId);
    addBtn->setTag(talentId);
    // Comes last because it writes to the labels and buttons made above.
    updatePointFont();
    return true;
}

void TalentItem::onEnter()
{
    Node::onEnter();
    ZrMessageManager::shared()->observe(this, MSG_TALENT_ADJUSTED, &TalentItem::adjustTalentOk);
    ZrMessageManager::shared()->observe(this, MSG_TALENT_POINTS_CHANGED, &TalentItem::updateBtnStatus);
}

void TalentItem::addTutController(Vec2 point)
{
    for (int step = TutStep::AddFirstTalentPoint; step <= TutStep::AddFourthTalentPoint; ++step)
        TutorialManager::shared()->pushTutController(step, ADD_BUTTON, talentId, point, {this, &TalentItem::addTalent});
}

void TalentItem::updatePointFont()
{
    pointLabel->setString(ZrStringFromInteger(talentPoint));
    updateEffectFont();
    updateBtnStatus();
}

void TalentItem::updateEffectFont()
{
    // Points beyond the table show its last row. A blast area's row is a pair, of which the first
    // number is shown. A value of 15 reads "15%" for most types, but "15" for the three plain
    // ones.
    const JsonView effect = effects[rowFor(talentPoint, effects.size())];
    const int value = (talentType == TYPE_BLAST_AREA ? effect[0] : effect).asInt();
    const bool isPlainNumber =
        talentType == TYPE_BLAST_AREA || talentType == TYPE_CHAIN_LENGTH || talentType == TYPE_TWIST_SECONDS;
    effectLabel->setColor(COLOR_BY_POINTS[rowFor(talentPoint, std::ssize(COLOR_BY_POINTS))]);
    effectLabel->setString(ZrFormat("%d%s", value, isPlainNumber ? "" : "%"));
}

// A grey button can still be pressed, and then says why it does nothing.
void TalentItem::updateBtnStatus()
{
    minusBtn->setIsGrayScale(talentPoint < 1, true);
    // Depends on the shared free points as well as on this talent, which is why
    // MSG_TALENT_POINTS_CHANGED leads here too.
    addBtn->setIsGrayScale(isFull() || !hasFreePoint(), true);
}

void TalentItem::addTalent()
{
    // Checked before the free points, so a full talent is reported as full even when there is
    // nothing left to spend.
    if (isFull())
        return showToast(Tip::TalentFull);
    if (!hasFreePoint())
        return showToast(Tip::NoFreeTalentPoint);
    // talentPoint stays as it is until the answer arrives.
    ServerProtocol::add_talentPoint(element, talentId);
}

void TalentItem::minusTalent()
{
    if (talentPoint < 1)
        return showToast(Tip::NoTalentPointToTakeBack);
    ServerProtocol::minus_talentPoint(element, talentId);
}

void TalentItem::adjustTalentOk(int adjustedId)
{
    // Another talent was changed: the points here are the same, but the number of free ones may
    // not be.
    if (adjustedId != talentId)
        return updateBtnStatus();
    // Relies on the model being up to date before the message is sent.
    talentPoint = GameModel::shared()->talents[element][talentId]["talentPoint"].asInt();
    updatePointFont();
    // The step ends with the confirmed change, not with the tap.
    TutorialManager::shared()->currentStepDone();
}

bool TalentItem::isFull() const
{
    // Also true for a number above the limit, should the limit be lower than what was already
    // spent.
    return talentPoint >= gameConfig("talentMax").asInt();
}

} // namespace pipwall
