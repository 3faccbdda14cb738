/*
 * Keeps three kinds of layers apart. Screens are children of this object in a list whose last
 * entry is the visible one; popups are listed here but attached to GameLayer; and a separate
 * current screen is hidden when a listed screen comes up and returns when that list is empty.
 * Adding and closing should go through these methods, which keep the lists, the visibility and the
 * touches in step.
 */
#include "Game/shell/ScreenUI.h"

#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"
#include "Game/shell/GameLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Immortal.h"
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace pipwall {
namespace {

using LayerList = std::vector<RefPtr<Layer>>;

void showOnly(const LayerList& layers, const Layer* shown)
{
    for (const auto& layer : layers)
        layer->setVisible(layer == shown);
}

void closeListed(LayerList& layers, Layer* layer)
{
    // The list may hold the last reference, and without this one the layer could be destroyed in
    // the middle of std::erase.
    const RefPtr<Layer> keepAlive = layer;
    layer->removeFromParent();
    std::erase(layers, layer);
}

void closeAll(LayerList& layers)
{
    // The member list is emptied before the first removal, so a layer that calls back while it
    // leaves cannot change the list being walked.
    for (const auto& layer : std::exchange(layers, {}))
        layer->removeFromParent();
}

} // namespace

ScreenUI* ScreenUI::instance()
{
    // The weak reference does not keep the object alive; once it is gone, the next call creates
    // another.
    auto& current = immortal<WeakRef<ScreenUI>>();
    if (!current)
        current = createObject<ScreenUI>();
    return current;
}

void ScreenUI::initScreenUI()
{
    instance()->addScreenUiChild(GameMainLayer::create(GameMainLayer::ENTER_AFTER_LOGIN));
}

void ScreenUI::addScreenUiChild(Layer* layer)
{
    const auto place = std::ranges::find(_screens, layer, &RefPtr<Layer>::get);
    if (place == _screens.end()) {
        _screens.emplace_back(layer);
        showOnTop(layer);
        return;
    }
    // Moves the layer to the end and keeps the order of the rest: adding A again to A, B, C gives
    // B, C, A. The list still holds it while it has no parent.
    std::rotate(place, place + 1, _screens.end());
    layer->removeFromParent();
    _pendingLayer = layer;
    scheduleOnce(&ScreenUI::_addScreenUiChild, 0);
}

void ScreenUI::_addScreenUiChild()
{
    // Empty when the layer was closed between the two calls, and then nothing is attached.
    if (Layer* layer = std::exchange(_pendingLayer, nullptr))
        showOnTop(layer);
}

void ScreenUI::showOnTop(Layer* layer)
{
    addChild(layer, 0);
    showOnly(_screens, layer);
    if (_currentScreen)
        _currentScreen->setVisible(false);
}

void ScreenUI::removeScreenUIChild(Layer* layer)
{
    // Without this the scheduled call would attach the layer again after it was closed.
    if (_pendingLayer == layer)
        _pendingLayer.reset();
    closeListed(_screens, layer);
    showTopScreen();
}

void ScreenUI::showTopScreen()
{
    if (!_screens.empty())
        _screens.back()->setVisible(true);
    else if (_currentScreen)
        _currentScreen->setVisible(true);
}

void ScreenUI::addGameLayerChild(Layer* popup, bool hideOthers)
{
    _popups.emplace_back(popup);
    GameLayer::instance()->addChild(popup, RootZ::Popup);
    if (hideOthers)
        showOnly(_popups, popup);
    leaveTouchesToTopPopup();
}

// A late reply can stack popups in any order, and a covered one with a better priority would swallow every touch.
void ScreenUI::leaveTouchesToTopPopup()
{
    std::vector<WeakRef<Node>> covered;
    // All but the last are covered: of three popups, the first two. Writing i + 1 on the left
    // avoids size() - 1, which would wrap round for an empty list.
    for (std::size_t i = 0; i + 1 < _popups.size(); ++i)
        covered.emplace_back(_popups[i].get());
    TouchDispatcher::shared().ignoreTrees(std::move(covered));
}

void ScreenUI::removeGameLayerChild(Layer* popup)
{
    closeListed(_popups, popup);
    for (const auto& remaining : _popups)
        remaining->setVisible(true);
    leaveTouchesToTopPopup();
}

void ScreenUI::removeGameLayerByTag(int tag)
{
    // Walks a copy, because closeListed erases from _popups; several popups may carry the same
    // tag.
    for (const auto& popup : LayerList(_popups)) {
        if (popup->getTag() == tag)
            closeListed(_popups, popup);
    }
    leaveTouchesToTopPopup();
}

void ScreenUI::removeAllGameLayerChildren()
{
    closeAll(_popups);
}

void ScreenUI::showScreen(Layer* layer)
{
    if (_currentScreen != layer)
        closeCurrentScreen();
    addChild(layer);
    _currentScreen = layer;
}

bool ScreenUI::closeCurrentScreen()
{
    // False when there is no current screen or it has already left the scene tree, so callers can
    // tell whether anything was closed.
    if (!_currentScreen || !_currentScreen->getParent())
        return false;
    // The member is cleared before the removal, so code that runs during it no longer finds a
    // current screen.
    std::exchange(_currentScreen, nullptr)->removeFromParent();
    return true;
}

void ScreenUI::closeScreenChildrens()
{
    removeAllGameLayerChildren();
    // Dropped before the screens are closed, so a layer waiting to be attached does not come back
    // afterwards.
    _pendingLayer.reset();
    closeAll(_screens);
    showTopScreen();
}

void ScreenUI::screenShakingOn()
{
    // The jolts add up to zero on both axes (x: 5 - 10 + 5 - 5 + 10 - 5), so the layer ends where
    // it began, after 6 * 0.05 = 0.3 seconds. A changed entry must keep that sum.
    static constexpr Vec2 JOLTS[] = {{5, 5}, {-10, -10}, {5, 5}, {-5, 5}, {10, -10}, {-5, 5}};
    std::vector<ActionPtr> moves;
    for (const Vec2 jolt : JOLTS)
        moves.push_back(act::moveBy(0.05f, jolt));
    GameLayer::instance()->runAction(act::sequence(std::move(moves)));
}

} // namespace pipwall
