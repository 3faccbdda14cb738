#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace pipwall {

class BitmapLabel;
class ZrButton;

/// The banner of one special battle; all but the gold battle are still closed. It hangs down from its position.
class SpecialBattleEntranceItem : public Node {
public:
    static SpecialBattleEntranceItem* create(int battleId);
    bool init(int id);
    void onEnter() override;

private:
    using Node::init;

    bool isGoldBattle() const;
    void makeOpen(Node* banner, Node* rewardFrame);
    void makeClosed(ZrButton* tipsButton, Node* rewardFrame);
    void addCountLabel(const std::string& text);
    void offerRefresh(bool offer);

    void tipsBtnDown();
    void beginBattleBtnDown();
    void refreshBattleBtnDown();
    void showAdsOK(const std::string& position);
    void refreshOk(int id);

    int battleId = 0;
    RefPtr<ZrButton> challengeBtn;
    RefPtr<ZrButton> refreshBtn; // null while the battle is closed
    RefPtr<BitmapLabel> countLabel;
};

} // namespace pipwall
