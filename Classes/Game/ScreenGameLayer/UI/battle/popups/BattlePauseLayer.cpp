#include "Game/ScreenGameLayer/UI/battle/popups/BattlePauseLayer.h"

#include "Game/ScreenGameLayer/UI/battle/BattleLayer.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/shell/ZrPlatform.h"

namespace pipwall {

void BattlePauseLayer::makeContent(BattleLayer* paused)
{
    battle = paused;
    bgSprite = addPicture(this, "zhanting_beiditupian.png", winCenter());
    addButton(bgSprite, "zhanting_fanhuiannu.png", {this, &BattlePauseLayer::resumeGame},
              centerOf(bgSprite) + Vec2{-160, -60});
    addButton(bgSprite, "zhanting_tuichuanniu.png", {this, &BattlePauseLayer::quitGame},
              centerOf(bgSprite) + Vec2{150, -60});
    battle->pauseBattle();
}

// The battle answers offline earnings with a pause popup of its own, which takes this one's place. The gold battle
// ignores them, and would be left standing with no popup at all.
void BattlePauseLayer::onEnter()
{
    UIPopup::onEnter();
    if (!isSpecialBattle())
        observe(MSG_OFFLINE_REWARD, &BattlePauseLayer::onClose);
}

void BattlePauseLayer::resumeGame()
{
    battle->resumeBattle();
    onClose();
}

void BattlePauseLayer::quitGame()
{
    onClose();
    battle->leaveBattle();
    ZrPlatform::shared()->recordEvent("event_battlePauseAndExit");
}

} // namespace pipwall
