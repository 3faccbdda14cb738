/*
 * Builds the page with two sheets, one for mages and one for dice, and lets the player choose an
 * entry to see its details and level it up. Both sheets share the same nodes and methods:
 * openSheet picks the sheet, beginSheet clears it, and addToSheet adds an icon and a level-up
 * column for each id. Where the two differ, the code asks isMasterSheetShown. The id ties an entry
 * together, as it tags the icon, the column and the level-up button.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/LevelUpOffer.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/data/GameModel.h"
#include "Game/shell/TutorialManager.h"
#include "framework/core/ZrString.h"
#include "framework/widgets/ZrProgressBar.h"

#include <algorithm>

namespace pipwall {
namespace {

constexpr float SHOWN_TAB_SCALE = 1.2f;
/// The tutorial raises this mage and this die.
constexpr int TUTORIAL_ELEMENT = ELEMENT_THUNDER;

Vec2 iconPosition(int place)
{
    return {140 + 215 * place, 1350};
}

// Shows the items held against those needed, such as "7/20". At the maximum level the held count
// is replaced by the needed one, so the bar is full whatever the player owns.
void addItemBar(Node* column, const LevelUpOffer& offer, Vec2 position)
{
    const int needed = offer.itemsNeeded();
    const int held = offer.isAtMaxLevel() ? needed : offer.itemCount();
    ZrProgressBar* bar = makePlainBar("mofashi_jingyantiaodikuagn.png", "mofashi_jingyantiao.png", needed);
    place(column, bar, position)->setProgress(held);

    BitmapLabel* amount = addArtText(bar, "", 1, topOf(bar) - Vec2{0, 15});
    setFittedText(amount, ZrFormat("%d/%d", held, needed), 0.25f, 0.95f * bar->getWidth());
}

// Takes the offer factory as a parameter so that mages and dice share one test; the search stops
// at the first affordable id.
bool isAnyAffordable(JsonView byId, LevelUpOffer (*offerFor)(int))
{
    return std::ranges::any_of(byId.ids(), [offerFor](int id) { return offerFor(id).isAffordable(); });
}

} // namespace

Node* GameMainLayer::makeMofaShiAndShaiZi()
{
    Node* page = MainPage::create(TAB_MAGES);
    mages.mageSheetNode = addNode(page);
    // The background of a sheet is centred by this size.
    mages.mageSheetNode->setContentSize(page->getContentSize());

    const auto addTab = [&](const std::string& picture, float shift, int redPoint) {
        ZrButton* tab =
            addControl(page, picture, &GameMainLayer::fashiShaiziSheetDown, centerOf(page) + Vec2{shift, 715});
        redPoints[redPoint] = addRedPoint(tab, {20, 10});
        return tab;
    };
    mages.masterSheetBtn = addTab("fashi_yeqiananniu.png", -280, RedPoint::MasterSheet);
    mages.diceSheetBtn = addTab("fashi_shaiziyeqiananniu.png", 280, RedPoint::DiceSheet);
    pushTutStandIn(TutStep::OpenDiceSheet, mages.diceSheetBtn, {this, &GameMainLayer::tutShaiziSheetDown});

    // Both tabs have to exist by now, because openSheet scales the pair.
    openSheet(mages.masterSheetBtn);
    checkFashiAndShaiziRedPoint();
    return page;
}

void GameMainLayer::fashiShaiziSheetDown(ZrButton* tab)
{
    if (tab != mages.curSheetBtn)
        openSheet(tab);
}

// Opens the sheet without asking whether it is already shown, so the tutorial step ends in either
// case.
void GameMainLayer::tutShaiziSheetDown()
{
    openSheet(mages.diceSheetBtn);
    TutorialManager::shared()->currentStepDone();
}

// Rebuilds the sheet even when its tab is already open, which itemChanged relies on. The check for
// a repeated tap therefore sits in fashiShaiziSheetDown. The tab is stored before the content is
// built, since the building depends on which sheet is shown.
void GameMainLayer::openSheet(ZrButton* tab)
{
    mages.curSheetBtn = tab;
    for (ZrButton* each : {mages.masterSheetBtn, mages.diceSheetBtn})
        each->setScale(each == tab ? SHOWN_TAB_SCALE : 1);
    if (isMasterSheetShown())
        makeMofashi();
    else
        makeShaiZi();
}

void GameMainLayer::makeMofashi()
{
    beginSheet("fashi_beiditu.png");
    const GameModel* model = GameModel::shared();
    int place = 0;
    for (int masterId : model->masters.ids())
        addToSheet(masterId, place++, ZrFormat("%d_icon.png", model->getMasterIndex(masterId)));
}

void GameMainLayer::makeShaiZi()
{
    beginSheet("fashi_shaiziditu.png");
    int place = 0;
    for (int diceType : GameModel::shared()->diceLevels.ids())
        addToSheet(diceType, place++, ZrFormat("mofa_%d_bigIcon.png", diceType));
}

// Clears the sheet and at once replaces the members that pointed into it. Columns and details get
// an overlay each, so one can be renewed without the other.
void GameMainLayer::beginSheet(const std::string& backgroundFile)
{
    Node* sheet = mages.mageSheetNode;
    sheet->removeAllChildren();
    mages.background = addPicture(sheet, backgroundFile, centerOf(sheet) - Vec2{0, 80});
    mages.lvUpNode = addOverlay(mages.background);
    mages.detailNode = addOverlay(mages.background);
    mages.selectFrame = addSprite(mages.background, SELECT_FRAME, {});
    // Clears the choice, so that lvupSelected accepts the fire entry again after a rebuild.
    mages.lvUpId = 0;
}

// Adds the icon and its column. The fire entry is selected as soon as it is added, which needs the
// frame and the detail overlay from beginSheet.
void GameMainLayer::addToSheet(int id, int place, const std::string& iconFrame)
{
    ZrButton* icon = addControl(mages.background, iconFrame, &GameMainLayer::lvupSelected, iconPosition(place));
    icon->setTag(id);
    makeLvUpContent(id);

    const int element = offerOnSheet(id).element;
    if (element == TUTORIAL_ELEMENT)
        pushTutStandIn(isMasterSheetShown() ? TutStep::SelectMage : TutStep::SelectDice, icon,
                       {this, &GameMainLayer::tutLvupSelected});
    if (element == ELEMENT_FIRE)
        lvupSelected(icon);
}

LevelUpOffer GameMainLayer::offerOnSheet(int id) const
{
    return isMasterSheetShown() ? LevelUpOffer::forMaster(id) : LevelUpOffer::forDice(id);
}

// Draws level, item bar and button for one id. The old column with that tag is removed first, so
// the method serves both a new sheet and a single entry that has changed.
void GameMainLayer::makeLvUpContent(int id)
{
    mages.lvUpNode->removeChildByTag(id);
    Node* column = tagged(id, addNode(mages.lvUpNode));
    const LevelUpOffer offer = offerOnSheet(id);

    // Placed by element, counted from 1, while icons are placed by their order in the list.
    // Element 3 gives x = 569, under the third icon at 570, so the ids need to come in element
    // order for the two to line up.
    const Vec2 levelPosition{135 + 217 * (offer.element - 1), 1215};
    const Vec2 barPosition = levelPosition + Vec2{1, -100};
    addArtText(column, ZrFormat("等级:%d", offer.level), 0.35f, levelPosition);
    addItemBar(column, offer, barPosition);
    // A maxed entry keeps its full bar but gets a label in place of the button.
    if (offer.isAtMaxLevel()) {
        addArtText(column, "已满级", 0.5f, barPosition - Vec2{0, 60});
        return;
    }

    const bool isMaster = isMasterSheetShown();
    const ZrButton::TapCallback onTap{this, isMaster ? &GameMainLayer::lvUpMaster : &GameMainLayer::lvUpDice};
    // lvUpMaster and lvUpDice read the id from this tag.
    ZrButton* button = tagged(id, addControl(column, "mofa_jinbishengjianniu.png", onTap, barPosition - Vec2{0, 80}));
    addArtText(button, offer.goldNeeded(), 0.3f, centerOf(button) + Vec2{20, -3});
    if (offer.element == TUTORIAL_ELEMENT)
        pushTutStandIn(isMaster ? TutStep::LevelUpMage : TutStep::LevelUpDice, button, onTap, "fashi_mianfeianniu.png");
}

void GameMainLayer::lvupSelected(Node* icon)
{
    if (icon->getTag() != mages.lvUpId)
        selectOnSheet(icon->getTag());
}

// Calls selectOnSheet directly, so the step is completed even if the entry was selected before.
void GameMainLayer::tutLvupSelected(Node* button)
{
    selectOnSheet(button->getTag());
    TutorialManager::shared()->currentStepDone();
}

// Moves the frame to the entry and rebuilds its details, also when it is the current one. An id
// without an icon on this sheet changes nothing.
void GameMainLayer::selectOnSheet(int id)
{
    const Node* icon = mages.background->getChildByTag(id);
    if (!icon)
        return;
    mages.lvUpId = id;
    mages.selectFrame->setPosition(icon->getPosition());
    if (isMasterSheetShown())
        makeMasterLvUpDetail(id);
    else
        makeDiceLvUpDetail(id);
}

// Item counts can alter several columns, so the whole sheet is rebuilt. This moves the selection
// back to the fire entry.
void GameMainLayer::itemChanged()
{
    openSheet(mages.curSheetBtn);
    checkFashiAndShaiziRedPoint();
}

void GameMainLayer::checkFashiAndShaiziRedPoint()
{
    if (!areRedPointsShown())
        return;
    // Both are computed in full because each sheet has a point of its own; the page's tab lights
    // up if either does.
    const bool master = isAnyAffordable(GameModel::shared()->masters, LevelUpOffer::forMaster);
    const bool dice = isAnyAffordable(GameModel::shared()->diceLevels, LevelUpOffer::forDice);
    showRedPoint(RedPoint::MasterSheet, master);
    showRedPoint(RedPoint::DiceSheet, dice);
    showRedPoint(RedPoint::MageTab, master || dice);
}

} // namespace pipwall
