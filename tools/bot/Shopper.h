#pragma once

#include "tools/bot/Screen.h"

namespace pipwall {

/// Collects what the home screen offers and spends it evenly on the five elements. He watches no ads.
class Shopper {
public:
    /// He spends nothing on the neglected element, if there is one.
    explicit Shopper(GameDriver& game, int neglectedElement = 0);

    void goRound();

private:
    void collectGifts();
    void claimAchievements();
    void openBetterBoxes();
    void openNormalBoxes();
    void takeBox();
    void raiseLevels();
    bool raiseEachOnce(const std::string& sheet);
    void spendTalentPoints();
    void dressMages();
    void putOnTheBest();

    Screen _screen;
    std::vector<int> _elements; ///< he who has waited longest comes first
};

} // namespace pipwall
