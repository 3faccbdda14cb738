#pragma once

#include "Game/ScreenGameLayer/UI/battle/BattleBuff.h"
#include "Game/ScreenGameLayer/UI/common/UIPopup.h"
#include "Game/data/JsonView.h"

#include <string>
#include <vector>

namespace pipwall {

class BattleLayer;

/// The buff cards. Before the battle the player takes one, or all for an ad. During it he takes one of three, or has
/// three others drawn for an ad.
class BattleBuffSelectLayer : public UIPopup {
public:
    bool init() override;
    void makeContent(BattleLayer* owner, BuffPool which);
    void onEnter() override;
    void onClose() override;

    /// The answer of the popup that the speed-up card opens.
    void buffSwapSpeedUpDone(bool doubled);

private:
    using CardHandler = void (BattleBuffSelectLayer::*)(ZrButton*);

    static constexpr float FIRST_CARD_X = 5;

    void selectBuffBeforeBattle();
    void selectBuffInBattle();
    void drawCards(float scale);
    void makeOneBuff(int index, CardHandler onChosen, float scale);
    int typeOf(int index) const { return pool[index]["effectType"].asInt(); }
    int valueOf(int index) const { return pool[index]["effectValue"][0].asInt(); }

    void buffBeforeBattleBtnDown(ZrButton* card);
    void buffInBattleBtnDown(ZrButton* card);
    void allWantBtnDown();
    void changeBuffBtnDown();
    void showAdsOK(const std::string& position);
    void takeAll();
    void putCardsAway();
    void newBuffOccur();

    WeakRef<BattleLayer> battle;
    JsonView pool;
    // Rows of the pool
    std::vector<int> remaining;
    std::vector<int> shown;
    std::vector<int> setAside; ///< shown before the last redraw
    int selected = 0;

    std::vector<RefPtr<ZrButton>> cards;
    float cardX = FIRST_CARD_X; ///< the left edge of the next card
    float cardGap = 50;
    WeakRef<UIPopup> _speedUpOffer;
};

} // namespace pipwall
