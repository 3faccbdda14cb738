/*
 * Builds the world page of the home screen and answers taps on its photo, activity and
 * announcement entries. makeShiJie creates the page and fills it part by part, and what must be
 * found again later is kept in `world`. Some parts are placed from earlier ones, the name from the
 * photo button and the entries from the stamina bar, so the order of the calls matters. When the
 * photo changes its button is replaced whole, while the name label stays and gets new text.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/popups/ActViewLayer.h"
#include "Game/ScreenGameLayer/UI/popups/AnnoncementLayer.h"
#include "Game/ScreenGameLayer/UI/popups/UserSetting.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"

namespace pipwall {
namespace {

/// What the name leaves free of the photo's frame on either side.
constexpr float NAME_MARGIN = 24;

/// An animated figure at the page's right edge, under an invisible button, which is returned.
ZrButton* addEntry(Node* page, const std::string& skeleton, float margin, float y, int priority,
                   ZrButton::TapCallback onTap)
{
    // The figure is treated as standing on its origin, at the middle of its foot. With a page 750
    // wide, a figure 100 wide and a margin of 20, x is 680 and the right edge lies at 730. The
    // button is raised by half the height to cover the figure.
    SpineModel* figure = addSkeleton(page, skeleton, "play", Play::Loop, {});
    const Size size = figure->getBoundingBox().size;
    figure->setPosition(page->getWidth() - size.width / 2 - margin, y);
    ZrButton* button = ZrButton::buttonWithSize(size, priority, std::move(onTap));
    return place(page, button, figure->getPosition() + Vec2{0, size.height / 2});
}

/// The player's name under his photo, no wider than it.
void showPlayerName(Label* label, float width)
{
    setFittedText(label, GameModel::shared()->getUserName(), 1, width);
}

} // namespace

Node* GameMainLayer::makeShiJie()
{
    Node* page = MainPage::create(TAB_WORLD);
    makePlayerCard(page);
    makePsBar(page);

    const ZrButton::TapCallback onBattle{this, &GameMainLayer::beginBattle};
    world.battleBtn = addControl(page, "zhujiemian_zhandouanniu.png", onBattle, {page->getWidth() / 2, 200}, 1);
    pushTutStandIn(TutStep::BeginFirstBattle, world.battleBtn, onBattle);
    pushTutStandIn(TutStep::BeginSecondBattle, world.battleBtn, onBattle);

    makeMapView(page);
    makeSideMenu(page);
    makeModeButtons(page);
    makeEntries(page);
    showModeOpenedNote();
    checkMenuRedPoint();
    return page;
}

void GameMainLayer::makePlayerCard(Node* page)
{
    const Vec2 corner{20, topBar->getPositionY() - TAB_BAR_HEIGHT - 60};
    makePhotoBtn(page, corner);
    // The photo hangs from its upper left corner, so its lower edge is at corner.y minus its
    // height, and the name goes 30 above that. A photo 120 high with its top at 900 ends at 780,
    // which puts the name at 810.
    const Vec2 namePosition = corner + Vec2{world.photoBtn->getWidth() / 2, 30 - world.photoBtn->getHeight()};
    world.nameLabel = addText(page, "", 30, COLOR_CREAM, namePosition, 2);
    showPlayerName(world.nameLabel, world.photoBtn->getWidth() - NAME_MARGIN);
    // The label is made even while it is hidden, because generateNameOk fills and shows this same
    // one.
    world.nameLabel->setVisible(TutorialManager::shared()->tutStep >= TutStep::ChooseName);
}

void GameMainLayer::makePhotoBtn(Node* page, Vec2 position)
{
    const GameStatic* tables = GameStatic::shared();
    const std::string picture = tables->photoCfg[tables->getUserCurPhoto()]["picName"].asString();
    world.photoBtn = anchored(ANCHOR_TOP_LEFT, addControl(page, picture, &GameMainLayer::photoBtnDown, position, 1));
}

void GameMainLayer::makeEntries(Node* page)
{
    // Needs makePsBar to have run. With the bar at 1100, the activity entry stands at 600, the
    // announcement at 800, and the limit box gets 560.
    const float activityY = world.psBar->getPositionY() - 500;
    addEntry(page, "banbenyugao", 20, activityY, controlPriority(), {this, &GameMainLayer::actBtnDown});
    const ZrButton* announcement =
        addEntry(page, "gonggao", 40, activityY + 200, controlPriority(), {this, &GameMainLayer::annBtnDown});
    makeLimitBox(page, announcement->getPositionX(), activityY - 40);
}

// One note a visit: should both modes have opened, the second waits for the next.
void GameMainLayer::showModeOpenedNote()
{
    GameStatic* flags = GameStatic::shared();
    if (flags->getIsHardModeFirstOpen()) {
        showAlert(tipText(Tip::HardModeOpened));
        flags->setIsHardModeFirstOpen(false);
    } else if (flags->getIsNightMareModeFirstOpen()) {
        showAlert(tipText(Tip::NightMareModeOpened));
        flags->setIsNightMareModeFirstOpen(false);
    }
}

void GameMainLayer::photoChanged()
{
    // makePhotoBtn overwrites world.photoBtn, so the old button is held here to lend its parent
    // and position and then to be removed.
    const RefPtr<ZrButton> old = world.photoBtn;
    makePhotoBtn(old->getParent(), old->getPosition());
    old->removeFromParent();
}

void GameMainLayer::generateNameOk()
{
    // Fitted again, since a new name may need another scale than the last text.
    showPlayerName(world.nameLabel, world.photoBtn->getWidth() - NAME_MARGIN);
    world.nameLabel->setVisible(true);
}

void GameMainLayer::photoBtnDown()
{
    openPopup<UserSetting>();
}

void GameMainLayer::actBtnDown()
{
    openPopup<ActViewLayer>();
}

void GameMainLayer::annBtnDown()
{
    openPopup<AnnoncementLayer>();
}

} // namespace pipwall
