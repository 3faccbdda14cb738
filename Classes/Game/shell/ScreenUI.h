#pragma once

#include "framework/widgets/ZrLayer.h"

#include <vector>

namespace pipwall {

/// What the player sees in the main game state: a stack of full-screen layers, its own children, of which only the top
/// one shows, and the popups, which lie on the root layer above it. Of these only the top one takes touches.
class ScreenUI : public ZrLayer {
public:
    /// The root layer owns it. After a change of game state this makes a new, empty one.
    static ScreenUI* instance();
    /// Opens the home screen.
    static void initScreenUI();

    /// A layer that is already in the stack leaves the scene, and comes back on top one step later.
    void addScreenUiChild(Layer* layer);
    void removeScreenUIChild(Layer* layer);

    /// `openPopup` is the short way.
    void addGameLayerChild(Layer* popup, bool hideOthers);
    /// Shows all remaining popups again, whoever hid them.
    void removeGameLayerChild(Layer* popup);
    void removeGameLayerByTag(int tag);
    void removeAllGameLayerChildren();
    bool isClearOnGamelayer() const { return _popups.empty(); }

    /// A screen outside the stack, which shows while the stack is empty.
    void showScreen(Layer* layer);
    bool closeCurrentScreen();
    /// Closes every popup and empties the stack.
    void closeScreenChildrens();

    void screenShakingOn();

private:
    using LayerList = std::vector<RefPtr<Layer>>;

    void _addScreenUiChild();
    void showOnTop(Layer* layer);
    void showTopScreen();
    void leaveTouchesToTopPopup();

    WeakRef<Layer> _currentScreen;
    LayerList _popups;  // oldest first
    LayerList _screens; // bottom first
    WeakRef<Layer> _pendingLayer;
};

} // namespace pipwall
