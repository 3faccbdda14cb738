#pragma once

#include "Game/ScreenGameLayer/UI/common/UIPopup.h"

namespace pipwall {

class BattleLayer;

/// Holds a battle until the player goes on or quits. A quit reports nothing to the server.
class BattlePauseLayer : public UIPopup {
public:
    void makeContent(BattleLayer* paused);
    void onEnter() override;

private:
    void resumeGame();
    void quitGame();

    WeakRef<BattleLayer> battle;
    RefPtr<Node> bgSprite;
};

} // namespace pipwall
