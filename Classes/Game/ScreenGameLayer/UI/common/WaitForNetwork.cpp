#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/WaitPicture.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/Tip.h"
#include "Game/shell/TutorialManager.h"
#include "engine/core/Immortal.h"
#include "engine/input/TouchDispatcher.h"

namespace pipwall {
namespace {

constexpr int TIME_OUT_SECONDS = 15;

/// Null unless it is on the root layer, which also removes it at a change of game state.
WaitForNetwork* shownOverlay()
{
    WaitForNetwork* overlay = immortal<WeakRef<WaitForNetwork>>();
    return overlay && overlay->getParent() ? overlay : nullptr;
}

/// Nobody knows whether the server has carried out a request that timed out. The tutorial lets the player touch one
/// thing only, which the server may now refuse for ever, so it is taken up again from the step that the server has.
struct TutorialRescue final : MyAlertViewDelegate {
    void AlertViewButtDown(MyAlertView* /*alert*/) override
    {
        GameLayer* root = GameLayer::instance();
        if (root->gameState == GAME_STATE_MAIN && !TutorialManager::shared()->tutOver)
            root->set_needChangGameState(true);
    }
};

} // namespace

WaitForNetwork* WaitForNetwork::instance()
{
    auto& overlay = immortal<WeakRef<WaitForNetwork>>();
    if (!shownOverlay())
        overlay = createObject<WaitForNetwork>();
    return overlay;
}

void WaitForNetwork::addWaitForNetWork(float delay, const std::string& name)
{
    WaitForNetwork* overlay = instance();
    if (overlay->_pendingNames.empty()) {
        overlay->initWaitForNetwork(delay);
        GameLayer::instance()->addChild(overlay, RootZ::Overlay);
    }
    overlay->_pendingNames.insert(name);
}

void WaitForNetwork::closeWaitForNetwork(const std::string& name)
{
    WaitForNetwork* overlay = shownOverlay();
    if (overlay && overlay->_pendingNames.erase(name) && overlay->_pendingNames.empty())
        overlay->removeFromParent();
}

void WaitForNetwork::closeAllNetwork()
{
    if (WaitForNetwork* overlay = shownOverlay())
        overlay->removeFromParent();
}

bool WaitForNetwork::isWaiting()
{
    return shownOverlay() != nullptr;
}

void WaitForNetwork::initWaitForNetwork(float delay)
{
    Sprite* plate = addWaitPicture(this);
    place(plate, MyFont::textAddStroke(tipText(Tip::WaitingForNetwork), GAME_FONT, 45, COLOR_WHITE, 2, COLOR_BLACK),
          runnerPositionOn(plate) - Vec2{0, 150});
    _picture = hidden(plate);

    setTouchEnabled(true);
    scheduleOnce(&WaitForNetwork::delayTimeOut, delay);
    schedule(&WaitForNetwork::timeAdd, 1);
}

void WaitForNetwork::delayTimeOut()
{
    _picture->setVisible(true);
}

void WaitForNetwork::timeAdd()
{
    if (++_secondsWaited < TIME_OUT_SECONDS)
        return;
    closeAllNetwork();
    MyAlertView::openMyAlertView("title", tipText(Tip::NetworkError), &immortal<TutorialRescue>(), "sure", "NULL");
}

void WaitForNetwork::registerWithTouchDispatcher()
{
    TouchDispatcher::shared().add(this, TouchPriority::Overlay, true);
}

} // namespace pipwall
