#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonTree.h"

namespace pipwall {

/// Shows what the player has earned while away (`GameModel::lastRewards`), and offers to multiply it for an ad.
/// Posts MSG_OFFLINE_REWARD_CLOSED when it goes.
class OfflineRewardLayer : public UIPopup {
public:
    bool init() override;
    void onEnter() override;
    void onExit() override;

private:
    void makeContent(int multiplier);
    void makeRewardCells(int multiplier);
    void timesRewardBtnDown();
    void showAdsOK(const std::string& position);
    void timesRewardOk();

    RefPtr<Node> _frame;
    int _gold = 0;
    int _diamonds = 0;
    JsonTree _items; // [item config id, count] each
    bool _askedForMore = false;
};

} // namespace pipwall
