#pragma once

#include "tools/bot/Screen.h"

namespace pipwall {

/// Collects what the home screen offers and spends it evenly on the five elements. He watches no ads.
class Shopper {
public:
    /// He spends nothing on the neglected elements.
    explicit Shopper(GameDriver& game, const std::vector<int>& neglected = {});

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
    void combineSpares(int slot);

    Screen _screen;
    std::vector<int> _elements; ///< the one whose turn it is for a talent point comes first
};

} // namespace pipwall
