#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonTree.h"

#include <string>

namespace pipwall {

class BattleLayer;
class SpineModel;

/// Ends every battle: reports it to the server, shows its rewards and offers to multiply them for an ad.
class BattleResultLayer : public UIPopup {
public:
    bool init() override;
    /// See BattleRewards.h for the rewards and the counters.
    void makeContent(bool won, JsonView collected, JsonView counters, BattleLayer* ended);
    void onEnter() override;

private:
    void aniOver(SpineModel* skeleton, const std::string& animation);
    void sendResult();
    void makeReward(int times);
    void makeButtons(bool mayMultiply);
    void sureBtnDown();
    void timesRewardBtnDown();
    void showAdsOK(const std::string& position);
    void timesRewardOk();

    WeakRef<BattleLayer> battle;
    bool isWin = false;
    JsonTree rewards;
    JsonTree achieveCounts;
    JsonTree rewardArr; ///< what is reported and shown
    bool hasReward = false;
    bool askedForMore = false;
    RefPtr<SpineModel> resultSkeleton;
    RefPtr<Node> rewardNode;
};

} // namespace pipwall
