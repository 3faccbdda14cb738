/*
 * Builds the talent page: a heading, a column per mage with an icon and a shot preview, and one
 * list for the talents of the selected element. A tap on an icon goes through talentSlotSelected
 * to selectTalentElement, which moves the frame and has updateTalentContent refill the list. The
 * update methods for labels and red points write to nodes that makeMofa creates, so they can run
 * only after those exist.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/MainLayer/TalentItem.h"
#include "Game/ScreenGameLayer/UI/common/CommonTips.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"

#include <algorithm>

namespace pipwall {
namespace {

struct RowLayout {
    float firstY;
    float spacing;
    float dividerOffset;
    float scale = 1;
};

// The list is made for two or three rows. One stands in its middle, and more shrink to the room of three.
RowLayout layOutRows(int count)
{
    if (count == 2)
        return {1150, 240, 100};
    // One or three rows keep full size. Five get scale 0.6 and spacing 99 and run from y 1223 to
    // 827, centred on 1025. The lower bound of 3 also keeps the divisor above zero for an empty
    // list.
    const float scale = 3.0f / std::max(count, 3);
    const float spacing = 165 * scale;
    return {1025 + spacing * (count - 1) / 2, spacing, 70 * scale, scale};
}

/// Returns the empty label that follows the title.
BitmapLabel* addTitledNumber(Node* panel, const std::string& title, float x)
{
    anchored(ANCHOR_RIGHT, addSprite(panel, title, {x, 1560}));
    return anchored(ANCHOR_LEFT, addArtText(panel, "", 0.5f, {x + 30, 1580}));
}

int freePoints()
{
    return GameModel::shared()->userData["talentPoints"].asInt();
}

} // namespace

Node* GameMainLayer::makeMofa()
{
    Node* page = MainPage::create(TAB_TALENTS);
    Node* panel = addPicture(page, "mofa_dikuang.png", centerOf(page) - Vec2{0, 52});
    addPicture(panel, "talentDi.png", {panel->getWidth() / 2, 1035});
    makeTalentHeading(panel);
    // List and frame have to exist before the columns: the fire column selects itself while it is
    // being made, which fills the one and moves the other.
    talents.talentListNode = addOverlay(panel);
    talents.talentSelectFrame = addSprite(panel, SELECT_FRAME, {});

    int place = 0;
    for (int masterId : GameModel::shared()->masters.ids())
        makeTalentColumn(panel, masterId, 186 + 217 * place++);

    // Centres the top bar in the strip above the panel: with 300 of room on a screen 2400 high it
    // goes to y 2250.
    const float roomAbovePanel = page->getHeight() - panel->getBoundingBox().maxY();
    topBar->setPositionY(GameLayer::winSize.height - roomAbovePanel / 2);
    // Comes after the columns, since it marks the icons that they register in redPoints.
    updateTalentPointsLeft();
    return page;
}

void GameMainLayer::makeTalentHeading(Node* panel)
{
    talents.totalLevelLabel = addTitledNumber(panel, "talent_fashizongdengji.png", 400);
    talents.talentPointsLabel = addTitledNumber(panel, "talent_dangqiantianfudian.png", 950);
    updateTotalLevel();

    const ZrButton::TapCallback onTap{this, &GameMainLayer::mofaTipsBtnDown};
    const ZrButton* rules = addControl(panel, RULES_BUTTON, onTap, topRightOf(panel) - Vec2{100, 70});
    pushTutStandIn(TutStep::OpenTalentTips, rules, onTap);
}

void GameMainLayer::makeTalentColumn(Node* panel, int masterId, float x)
{
    const int element = GameModel::shared()->getMasterType(masterId);
    ZrButton* icon =
        addControl(panel, ZrFormat("mofa_%d_bigIcon.png", element), &GameMainLayer::talentSlotSelected, {x, 1395});
    // Set before the selection below, which reads the element from the tag.
    icon->setTag(element);
    redPoints[RedPoint::TalentIcons + element] = addRedPoint(icon, {20, 20});
    if (element == ELEMENT_FIRE)
        talentSlotSelected(icon);
    makeShotPreview(panel, masterId, x);
}

// A tap on the element already selected is ignored, which saves rebuilding the same list.
void GameMainLayer::talentSlotSelected(Node* sender)
{
    if (sender->getTag() != talents.talentElement)
        selectTalentElement(sender->getTag(), sender->getPosition());
}

// The sender's position is taken as world coordinates here, unlike that of an icon on the panel,
// and a repeated choice is not skipped.
void GameMainLayer::tutTalentSlotSelected(Node* sender)
{
    selectTalentElement(sender->getTag(), talents.talentListNode->convertToNodeSpace(sender->getPosition()));
    TutorialManager::shared()->currentStepDone();
}

void GameMainLayer::selectTalentElement(int element, Vec2 framePosition)
{
    talents.talentElement = element;
    talents.talentSelectFrame->setPosition(framePosition);
    updateTalentContent(element);
}

void GameMainLayer::updateTalentContent(int element)
{
    Node* list = talents.talentListNode;
    // The frame hangs on the panel and not on this list, so clearing the list leaves it alone.
    list->removeAllChildren();
    const JsonView entries = GameModel::shared()->talents[element];
    const std::vector<int> ids = entries.ids();
    const RowLayout layout = layOutRows(entries.size());

    Vec2 position{list->getWidth() / 2, layout.firstY};
    for (int id : ids) {
        TalentItem* row = place(list, scaled(layout.scale, TalentItem::create(element, entries[id])), position);
        if (element == ELEMENT_FIRE && id == ids.front())
            row->addTutController(onShownPage(row, TalentItem::ADD_BUTTON_OFFSET));
        if (id != ids.back())
            addPicture(list, "talentLine.png", position - Vec2{0, layout.dividerOffset});
        position.y -= layout.spacing;
    }
}

void GameMainLayer::updateTalentPointsLeft()
{
    talents.talentPointsLabel->setString(ZrStringFromInteger(freePoints()));
    // The number is written even while the page is locked; the red points wait until it is not.
    if (!GameModel::shared()->isMofaUnlocked())
        return;
    showRedPoint(RedPoint::TalentTab, freePoints() > 0);
    checkTalentRedPoint();
}

void GameMainLayer::checkTalentRedPoint()
{
    const auto hasRoom = [](JsonView talent) {
        return talent["talentPoint"].asInt() < gameConfig("talentMax").asInt();
    };
    for (int element : ELEMENTS) {
        const JsonView entries = GameModel::shared()->talents[element];
        // An icon is marked only if a point is free and at least one of its talents is still below
        // talentMax.
        showRedPoint(RedPoint::TalentIcons + element, freePoints() > 0 && std::ranges::any_of(entries, hasRoom));
    }
}

void GameMainLayer::updateTotalLevel()
{
    talents.totalLevelLabel->setString(ZrStringFromInteger(GameModel::shared()->masterLevelSum));
}

void GameMainLayer::mofaTipsBtnDown()
{
    openPopup<CommonTips>();
    TutorialManager::shared()->currentStepDone();
}

} // namespace pipwall
