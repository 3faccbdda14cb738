/*
 * Builds the tab bar and the horizontal pager, and keeps the two in step. A tap on a tab or a drag
 * of the pager sets curPage, and updateButScale then derives the look of the tabs, the visible
 * page and the place of the top bar from it. Tabs are known by number but pages by their index in
 * the pager, and pagerIndexOf translates between them. The class is the delegate of both the pager
 * and the map list, so the scroll callbacks first check which view is calling.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/data/GameModel.h"
#include "Game/shell/TutorialManager.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>

namespace pipwall {
namespace {

constexpr int PAGER_TAG = 2;
constexpr int TAB_ANIMATION_TAG = 666;
constexpr float SELECTED_TAB_SCALE = 1.3f;
constexpr float SLIDE_SECONDS = 0.1f;

// One row describes a tab with its button, animation, tutorial step and red point.
struct Tab {
    MainTab number;
    const char* picture;
    const char* skeleton;
    bool resetsPose; ///< at the end of each loop
    int tutStep;
    // The button uses only x, with its lower edge at 5; the tutorial gets the whole point.
    Vec2 center;
    int redPoint;
    Vec2 redPointPosition;
};

// clang-format off
constexpr Tab TABS[] = {
    {TAB_WELFARE, "zhujiemian_fulianniu.png", "fuli", true,
     TutStep::OpenWelfarePage, {130, 135}, RedPoint::WelfareTab, {200, 200}},
    {TAB_TALENTS, "zhujiemian_mofaanniu.png", "mofa", false,
     TutStep::OpenTalentPage, {380, 135}, RedPoint::TalentTab, {220, 210}},
    {TAB_WORLD, "zhujiemian_shijieanniu.png", "shijie", true,
     TutStep::OpenWorldPage, {625, 135}, RedPoint::WorldTab, {200, 200}},
    {TAB_MAGES, "zhujiemian_fashianniu.png", "fashi", false,
     TutStep::OpenMagePage, {875, 130}, RedPoint::MageTab, {220, 210}},
    {TAB_EQUIPMENT, "zhujiemian_zhuangbeianniu.png", "zhuangbei", false,
     TutStep::OpenEquipPage, {1130, 135}, RedPoint::EquipmentTab, {200, 200}},
};
// clang-format on

Vec2 placeInPager(int index)
{
    // Index -1 lies one page width to the left of the first page, which makePager uses for a page
    // that is left out.
    return {index * MainPage::size().width, 0};
}

} // namespace

void GameMainLayer::makeTabs()
{
    anchored(ANCHOR_BOTTOM_LEFT, addSprite(this, "zhujiemian_gongnengdikuangtupian.png", {}, 1));

    const ZrButton::TapCallback onTap{this, &GameMainLayer::bottomBtnClicked};
    for (const Tab& tab : TABS) {
        ZrButton* button = anchored(ANCHOR_BOTTOM, addButton(this, tab.picture, onTap, {tab.center.x, 5}, 1));
        bottomBtns.push_back(tagged(tab.number, button));
        TutorialManager::shared()->pushTutController(tab.tutStep, tab.picture, tab.number, tab.center, onTap);

        // Plays from the start but stays hidden; updateButScale shows it in place of the picture
        // while the tab is selected.
        SpineModel* animation =
            addSkeletonFromFiles(button, tab.skeleton, "play", Play::Loop, bottomOf(button) + Vec2{0, 20});
        hidden(tagged(TAB_ANIMATION_TAG, animation));
        if (tab.resetsPose)
            animation->setCompleteListener({this, &GameMainLayer::setUpPosAfterAniOver});
        redPoints[tab.redPoint] = hidden(addSprite(button, RED_POINT, tab.redPointPosition));
    }
}

void GameMainLayer::makePager()
{
    pageView = tagged(PAGER_TAG, MyScrollView::create(MainPage::size()));
    pageView->direction = MyScrollView::HORIZONTAL;
    pageView->alignment = MyScrollView::FROM_NEAR_EDGE;
    pageView->cellSize = MainPage::size().width;
    pageView->delegate = this;
    pageView->setIsSwallowTouch(false);
    place(this, pageView.get(), {0, TAB_BAR_HEIGHT});

    // In this order: the talent page sets the top bar's height, by which the world page places its controls.
    for (Node* page : {makeFuli(), makeMofa(), makeShiJie(), makeMofaShiAndShaiZi(), makeEquipment()}) {
        // The locked talent page is still built, because the top bar's height depends on it. It is
        // parked outside the pager and kept out of pages, so an index in pages remains the index
        // of the cell.
        if (page->getTag() == TAB_TALENTS && !GameModel::shared()->isMofaUnlocked())
            hidden(place(this, page, placeInPager(-1)));
        else
            pages.push_back(place(pageView, page, placeInPager(pageView->cellCount++)));
    }
    // Only the index is set here; slideToPage or jumpToPage moves the content and sets curPage.
    pageView->currentIndex = pagerIndexOf(TAB_WORLD);
}

// It differs from the tab's number while the talents are locked, since their page is then left out.
int GameMainLayer::pagerIndexOf(int tab) const
{
    // Counts the pages with a lower tab number, which works as long as pages are added in rising
    // order of number. With welfare and talents before it the world page has index 2, and index 1
    // while the talents are locked.
    return static_cast<int>(std::ranges::count_if(pages, [tab](const Node* page) { return page->getTag() < tab; }));
}

// The offset is negative because the content moves left to reveal pages further right. curPage
// changes at once, so the tabs switch while the page is still sliding.
void GameMainLayer::slideToPage(int tab)
{
    pageView->setContentOffsetInDuration(-placeInPager(pagerIndexOf(tab)), SLIDE_SECONDS);
    curPage = tab;
    updateButScale();
}

void GameMainLayer::jumpToPage(int tab)
{
    pageView->setContentOffset(-placeInPager(pagerIndexOf(tab)), false);
    curPage = tab;
    updateButScale();
}

// Relies on curPage alone, so it has to be set before each call.
void GameMainLayer::updateButScale()
{
    for (ZrButton* button : bottomBtns) {
        const bool selected = button->getTag() == curPage;
        button->setScale(selected ? SELECTED_TAB_SCALE : 1);
        // The picture gives way to the animation, so one of the two is visible at a time.
        button->getInternalImg()->setVisible(!selected);
        button->getChildByTag(TAB_ANIMATION_TAG)->setVisible(selected);
    }
    for (Node* page : pages)
        page->setVisible(page->getTag() == curPage);

    // On the world page the top bar makes room for the stamina box.
    topBar->setPositionX(curPage == TAB_WORLD ? 0 : 150);
    if (curPage != TAB_WORLD)
        menuDownBtnDown();
}

// A locked or already open tab returns early, so the tutorial step is completed only by a real
// change of page.
void GameMainLayer::bottomBtnClicked(Node* sender)
{
    const int tab = sender->getTag();
    if (tab == TAB_TALENTS && !GameModel::shared()->isMofaUnlocked())
        return showToast(Tip::TalentsLocked);
    if (tab == curPage)
        return logLine("the same bottom type");
    slideToPage(tab);
    TutorialManager::shared()->currentStepDone();
}

void GameMainLayer::setUpPosAfterAniOver(SpineModel* model)
{
    model->setToSetupPose();
}

// At rest only one page is drawn. A drag may bring in either neighbour.
void GameMainLayer::scrollViewDidScrollBegin(MyScrollView* view)
{
    if (view == world.mapView)
        return showSmallMap();
    // The distance is measured in pager indexes, not tab numbers. While the talents are locked,
    // welfare and world are therefore neighbours.
    for (Node* page : pages)
        page->setVisible(std::abs(pagerIndexOf(page->getTag()) - pagerIndexOf(curPage)) <= 1);
}

// The map list reports a level, the pager a page. For the pager, updateButScale also hides the
// neighbours that scrollViewDidScrollBegin made visible.
void GameMainLayer::scrollViewDidScroll(MyScrollView* view)
{
    if (view == world.mapView)
        return updateMapStatusAfterScorll(view->currentIndex);
    // Cell and page indexes agree because makePager adds to pages and cellCount together.
    curPage = pages.at(view->currentIndex)->getTag();
    updateButScale();
}

} // namespace pipwall
