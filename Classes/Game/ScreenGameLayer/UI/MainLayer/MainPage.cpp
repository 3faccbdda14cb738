#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"

#include "Game/shell/TutorialManager.h"

namespace pipwall {

MainPage* MainPage::create(int tab)
{
    MainPage* page = tagged(tab, createObject<MainPage>());
    page->setContentSize(size());
    return page;
}

Size MainPage::size()
{
    return {GameLayer::winSize.width, GameLayer::winSize.height - TAB_BAR_HEIGHT};
}

Vec2 onShownPage(const Node* node, Vec2 point)
{
    // Stops below the page itself, so the page's own place in the pager does not count.
    for (; node && !dynamic_cast<const MainPage*>(node); node = node->getParent())
        point = node->nodeToParent().apply(point);
    // A shown page starts at the top of the tab bar: a button at (100, 200) on the page is at
    // (100, 470) on the screen.
    return point + Vec2{0, TAB_BAR_HEIGHT};
}

Vec2 onShownPage(const Node* node)
{
    return onShownPage(node->getParent(), node->getPosition());
}

void pushTutStandIn(int step, const ZrButton* button, ZrButton::TapCallback onTap, const std::string& frame)
{
    TutorialManager::shared()->pushTutController(step, frame.empty() ? button->getInternalImg()->getImageName() : frame,
                                                 button->getTag(), onShownPage(button), std::move(onTap));
}

bool areRedPointsShown()
{
    return TutorialManager::shared()->tutStep >= TutStep::AwaitTalents;
}

Sprite* addRedPoint(Node* parent, Vec2 inset)
{
    return hidden(addSprite(parent, RED_POINT, topRightOf(parent) - inset));
}

Node* addOverlay(const Node* picture)
{
    Node* overlay = anchored(picture->getAnchorPoint(), addNode(picture->getParent(), picture->getPosition()));
    overlay->setContentSize(picture->getContentSize());
    // The shared anchor, position and size make both nodes' coordinates agree.
    return overlay;
}

void stopPulsing(Node* node)
{
    node->stopAllActions();
    node->setScale(1);
}

} // namespace pipwall
