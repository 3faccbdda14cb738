/*
 * Draws one tutorial step at a time over the game. Screens register controls and markers ahead of
 * time, and these stay hidden under their step number until showTut reveals them, so registration
 * has to come first. showTut picks by the kind in the step's row what to dim, whether to add a tip
 * and whether the overlay takes touches. A finished step passes through currentStepDone, which
 * clears it away and hands over to TutorialManager, and that either calls showTut for the next
 * step or removes the overlay.
 */
#include "Game/shell/TutorialLayer.h"

#include "Game/ScreenGameLayer/UI/common/MyAlertView.h"
#include "Game/ScreenGameLayer/UI/common/WaitForNetwork.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"
#include "Game/shell/ZrPlatform.h"
#include "engine/scene/LayerColor.h"
#include "framework/core/ZrAnimation.h"

#include <algorithm>

namespace pipwall {
namespace {

/// The "type" of a row of the tutorial table.
enum StepKind {
    KIND_TIP = 1,
    KIND_CONTROL = 2,
    // The free-play and watch kinds differ only in touches: free play switches the overlay's
    // touches off, so that they reach the game, and watch switches them on. The same holds for the
    // two marker kinds.
    KIND_FREE_PLAY = 3,
    KIND_WATCH = 4,
    KIND_MARKER_FREE_PLAY = 5,
    KIND_MARKER_WATCH = 6,
    KIND_HIGHLIGHT = 7,
    KIND_HIGHLIGHT_WITH_TIP = 8,
};

// At these steps a touch on the overlay itself finishes the step, so no button is needed.
constexpr int STEPS_DONE_BY_ANY_TOUCH[] = {TutStep::ShowPower, TutStep::ShowPieces, TutStep::ShowPieceEffect,
                                           TutStep::ShowTalentSlots, TutStep::ShowTalentSlotsAgain};
/// Their buttons are placed by the lower left corner.
constexpr int STEPS_IN_A_LIST[] = {TutStep::PickPiece, TutStep::PutOnPiece, TutStep::PickSecondPiece,
                                   TutStep::PutOnSecondPiece};
/// Their buttons leave no room for the hand on the right.
constexpr int STEPS_AT_THE_RIGHT_EDGE[] = {TutStep::OpenEquipPage, TutStep::OpenTalentTips};

constexpr Color4 DIM_COLOR{0, 0, 0, 122};

using NodesByStep = std::map<int, RefPtr<Node>>;

bool isOneOf(int step, const auto& steps)
{
    return std::ranges::count(steps, step) > 0;
}

// Returns false if nothing is registered for the step. For controls and markers showTut then
// leaves the touch setting alone, so a missing node does not by itself block the game.
bool reveal(const NodesByStep& nodes, int step)
{
    const auto entry = nodes.find(step);
    if (entry != nodes.end())
        entry->second->setVisible(true);
    return entry != nodes.end();
}

bool discard(NodesByStep& nodes, int step)
{
    // The extracted entry still holds its reference, so the node stays alive while it is taken
    // from its parent.
    const auto entry = nodes.extract(step);
    if (entry)
        entry.mapped()->removeFromParent();
    return !entry.empty();
}

// The hand hangs by its fingertip. Mirroring moves the fingertip from the upper left to the upper
// right corner, so the anchor has to change along with the flip. On a button 200 wide it points at
// x = 160, or at x = 70 when it comes from the left.
void addPointingHand(Node* button, bool fromTheLeft)
{
    const Vec2 position{button->getWidth() * (fromTheLeft ? 0.35f : 0.8f), button->getHeight() / 2};
    Sprite* hand = addSprite(button, POINTING_HAND, position);
    hand->setAnchorPoint(fromTheLeft ? ANCHOR_TOP_RIGHT : ANCHOR_TOP_LEFT);
    hand->setFlipX(fromTheLeft);
    hand->runAction(createBreathAnimationAction(1));
}

} // namespace

bool TutorialLayer::init()
{
    const bool ready = UILayer::init();
    setTouchPriority(TouchPriority::Overlay);
    // Holds the dimming and the tip box of the current step, so that both go at once while the
    // registered nodes, children of the layer itself, stay.
    _stepContent = addNode(this);
    return ready;
}

bool TutorialLayer::onTouchBegan(const Touch& /*touch*/)
{
    // The overlay may be removed during this call, so nothing after it uses a member.
    if (isOneOf(TutorialManager::shared()->tutStep, STEPS_DONE_BY_ANY_TOUCH))
        TutorialManager::shared()->currentStepDone();
    // Each touch that gets here is claimed. To let touches through, showTut switches them off for
    // the whole layer instead.
    return true;
}

void TutorialLayer::pushTutController(int step, const std::string& frameName, int tag, Vec2 worldPoint,
                                      ZrButton::TapCallback onTap)
{
    // A control is asked before the wait overlay, which therefore cannot keep a second tap from paying twice.
    const auto tapUnlessWaiting = [onTap = std::move(onTap)](ZrButton* button) {
        if (!WaitForNetwork::isWaiting())
            onTap(button);
    };
    ZrButton* button = addButton(this, frameName, TouchPriority::TutorialControl, tapUnlessWaiting, worldPoint);
    if (isOneOf(step, STEPS_IN_A_LIST))
        button->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
    addPointingHand(button, isOneOf(step, STEPS_AT_THE_RIGHT_EDGE));

    // Overwriting the map entry alone would leave the old button in the scene, as the layer holds
    // it too.
    discard(_controllers, step);
    _controllers[step] = hidden(tagged(tag, button));
}

void TutorialLayer::pushTutRegion(int step, const std::string& frameName, Vec2 worldPoint)
{
    if (_regions.contains(step))
        return;
    _regions[step] = hidden(addSprite(this, frameName, worldPoint));
    _regions[step]->runAction(createBreathAnimationAction(1));
}

// Touches are switched on before a tip box is added: its button must register after the overlay to be asked first.
void TutorialLayer::showTut(int step)
{
    const Rect window{Vec2{}, GameLayer::winSize};
    switch (const int kind = GameStatic::shared()->tutorialCfg[step]["type"].asInt()) {
    case KIND_TIP:
        setTouchEnabled(true);
        // The box is a child of the dimming, which lies in _stepContent, so clearing that removes
        // both.
        addTipBox(addDim(window), step);
        break;
    case KIND_CONTROL:
        addDim(window);
        if (reveal(_controllers, step))
            setTouchEnabled(true);
        break;
    case KIND_FREE_PLAY:
    case KIND_WATCH:
        setTouchEnabled(kind == KIND_WATCH);
        break;
    case KIND_MARKER_FREE_PLAY:
    case KIND_MARKER_WATCH:
        if (reveal(_regions, step))
            setTouchEnabled(kind == KIND_MARKER_WATCH);
        break;
    case KIND_HIGHLIGHT:
    case KIND_HIGHLIGHT_WITH_TIP:
        setTouchEnabled(true);
        // Uses the rectangle last given to setHighLightRect, which therefore has to be set before
        // this step is shown.
        dimAroundHighlight();
        if (kind == KIND_HIGHLIGHT_WITH_TIP)
            addTipBox(_stepContent, step);
        reveal(_regions, step);
        break;
    }
    MyAlertView::reclaimTouches(); // steps that end by the clock go on behind an alert
}

Node* TutorialLayer::addDim(Rect area)
{
    return place(_stepContent, LayerColor::create(DIM_COLOR, area.size), area.origin);
}

// Four areas surround the hole without overlapping, since the colour is translucent and would look
// darker where two met. In a window of 1000 by 2000 with a hole from (300, 800) to (500, 1000),
// the lower band is 1000 by 800, the left one 300 by 1200, the upper one 700 by 1000 and the right
// one 500 by 200.
void TutorialLayer::dimAroundHighlight()
{
    const auto [width, height] = GameLayer::winSize;
    const Rect& hole = _highlight;
    addDim({0, 0, width, hole.minY()});
    addDim({0, hole.minY(), hole.minX(), height - hole.minY()});
    addDim({hole.minX(), hole.maxY(), width - hole.minX(), height - hole.maxY()});
    addDim({hole.maxX(), hole.minY(), width - hole.maxX(), hole.size.height});
}

void TutorialLayer::addTipBox(Node* parent, int step)
{
    Sprite* box = addSprite(parent, MAGE_BOX_FRAME, winCenter());
    addTextBox(box, GameStatic::shared()->tutorialCfg[step]["tips"].asString(), 45, COLOR_BROWN,
               {box->getWidth() * 0.7, 0}, HAlign::Center, VAlign::Center, bottomOf(box) + Vec2{0, 400});
    // The button carries the step as its tag, from which sureButDown learns what was confirmed.
    tagged(step, addButton(box, "alertSure.png", {this, &TutorialLayer::sureButDown}, bottomOf(box) + Vec2{0, 140}));
}

void TutorialLayer::sureButDown(Node* sender)
{
    currentStepDone(sender->getTag());
}

void TutorialLayer::currentStepDone(int step)
{
    // Clearing comes before nextStep, which may already draw the next step into _stepContent;
    // clearing afterwards would wipe that out.
    preRemoveTuTController(step);
    ZrPlatform::shared()->recordEventWIthLable("event_tutStep", std::to_string(step));
    TutorialManager::shared()->nextStep();
}

void TutorialLayer::preRemoveTuTController(int step)
{
    if (!discard(_controllers, step))
        discard(_regions, step);
    // Runs whether or not a node was registered, since a plain tip step has only this content.
    _stepContent->removeAllChildren();
}

} // namespace pipwall
