#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

#include <string>

namespace pipwall {

/// Celebrates a level that the model already holds, with the values before and after. Any tap closes it.
class LevelUpDetailLayer : public UIPopup {
public:
    enum Kind : int { KIND_MAGE = 1, KIND_DICE = 2 };

    /// `id` is the master id of a mage, or the element of a die.
    void makeContent(int kind, int id);
    void onTouchEnded(const Touch& /*touch*/) override { onClose(); }
    void onExit() override;

private:
    void showMage(int masterId);
    void showDice(int element);
    void addHeading(float y);
    void addChange(const std::string& before, const std::string& after, Vec2 position);
    ZrButton* addConfirmButton(float y);
    void offerToTutorial(int step, Node* button);
};

} // namespace pipwall
