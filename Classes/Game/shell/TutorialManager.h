#pragma once

#include "Game/shell/TutStep.h"
#include "framework/widgets/ZrButton.h"

#include <string>

namespace pipwall {

class TutorialLayer;

/// Its fingertip is in the upper left corner.
inline constexpr char POINTING_HAND[] = "huadong_shouzhi.png";

/// The tutorial's step machine. Screens register what a step points at, report the step as done, and observe
/// MSG_TUT_STEP_CHANGED. While the tutorial is over those calls do nothing, so they need no condition.
class TutorialManager {
public:
    static TutorialManager* shared();

    /// Takes the step that the server has saved. Returns `tutOver`.
    bool setTutStep(int step);
    /// Shows the current step. A tutorial that is under way starts at TutStep::Resume.
    void startTut();
    bool stopTut();

    void currentStepDone();
    /// Clears away what the current step shows, without going on.
    void preRemoveTuTController();
    void nextStep();

    /// A stand-in for one of the screen's buttons, which appears above the overlay at that step.
    void pushTutController(int step, const std::string& frameName, int tag, Vec2 worldPoint,
                           ZrButton::TapCallback onTap);
    /// A pulsing marker that appears at that step.
    void pushTutRegion(int step, const std::string& frameName, Vec2 worldPoint);
    /// The area that the coming step leaves undimmed.
    void setHighLightRect(Rect rect);

    /// The overlay on the root layer, made if there is none.
    TutorialLayer* getTutLayer();

    int tutStep = TutStep::Resume;
    /// Finished, or paused at TutStep::AwaitTalents.
    bool tutOver = false;

private:
    WeakRef<TutorialLayer> _overlay;
};

} // namespace pipwall
