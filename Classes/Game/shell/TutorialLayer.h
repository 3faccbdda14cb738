#pragma once

#include "Game/ScreenGameLayer/UI/common/UILayer.h"
#include "framework/widgets/ZrButton.h"

#include <map>
#include <string>

namespace pipwall {

/// What the tutorial lays over the game: dimming, the tip box, and the controls and markers that screens have
/// registered. Each step's row in the tutorial table says which of them show, and whether touches get through.
/// Only TutorialManager drives it.
class TutorialLayer : public UILayer {
public:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    /// Replaces the step's earlier control.
    void pushTutController(int step, const std::string& frameName, int tag, Vec2 worldPoint,
                           ZrButton::TapCallback onTap);
    /// The step's first marker stays.
    void pushTutRegion(int step, const std::string& frameName, Vec2 worldPoint);
    void setHighLightRect(Rect rect) { _highlight = rect; }

    void showTut(int step);
    /// Clears the step away and goes on to the next; the overlay may die in this call.
    void currentStepDone(int step);
    void preRemoveTuTController(int step);

private:
    Node* addDim(Rect area);
    void dimAroundHighlight();
    void addTipBox(Node* parent, int step);
    void sureButDown(Node* sender);

    RefPtr<Node> _stepContent;
    std::map<int, RefPtr<Node>> _controllers; // by step
    std::map<int, RefPtr<Node>> _regions;
    Rect _highlight;
};

} // namespace pipwall
