#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonTree.h"

#include <vector>

namespace pipwall {

class TouchItem;

/// A popup that shows what a reply has granted, three cells to a row.
class RewardGridPopup : public UIPopup {
protected:
    /// Copies `GameModel::lastRewards`, which the next reply may replace.
    void keepLastRewards();
    /// Builds the frame with the kept rewards, and returns the button that closes the popup.
    ZrButton* showGrid();

private:
    using Cells = std::vector<TouchItem*>;

    Cells makeCells() const;
    // These two are null for an amount that is not above 0.
    TouchItem* makeGoldReward() const;
    TouchItem* makeDiamondReward() const;
    TouchItem* makeItemReward(int itemIndex, int count) const;
    TouchItem* makeEquipReward(int equipId) const;
    void placeInList(Node* frame, const Cells& cells) const;

    int gold = 0;
    int diamond = 0;
    JsonTree items;  // [item config id, count] each
    JsonTree equips; // equipment config ids
};

} // namespace pipwall
