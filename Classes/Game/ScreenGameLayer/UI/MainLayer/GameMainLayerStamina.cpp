/*
 * Shows the player's stamina on a bar, counts down to the next supply and offers a refill. The
 * numbers are read from userData on each call, so showPs has to run after the model has changed.
 * Both the countdown's callback and fullPsOk come back to showPs, which starts or stops the label.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/MainLayer/Countdown.h"
#include "Game/ScreenGameLayer/UI/MainLayer/MainPage.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/popups/FullPsLayer.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

int stamina()
{
    return GameModel::shared()->userData["user_ps"].asInt();
}

bool hasRefillLeft()
{
    return GameModel::shared()->userData["user_psSupplyTimesLeft"].asInt() > 0;
}

} // namespace

void GameMainLayer::makePsBar(Node* page)
{
    GameModel::shared()->updatePsInfoLocaly();

    // The bar hangs below the top bar, which must therefore exist and have its height already.
    const Vec2 position{page->getWidth() - 60, topBar->getPositionY() - TAB_BAR_HEIGHT - 5};
    world.psBar = anchored(ANCHOR_RIGHT, addSprite(page, "zhujiemian_tilidikuang.png", position, 1));
    const float middle = world.psBar->getHeight() / 2;
    world.psLabel = addArtText(world.psBar, "", 0.5f, {90, middle + 20});
    showPs();
    addSprite(world.psBar, "zhujiemian_tilianniu.png", {5, middle});
    addControl(world.psBar, PLUS_BUTTON, &GameMainLayer::addPs, {world.psBar->getWidth(), middle});
}

void GameMainLayer::showPs()
{
    world.psLabel->setString(ZrStringFromInteger(stamina()));
    // Zero means that no supply is pending. Otherwise a countdown starts only if there is none, so
    // repeated calls do not stack labels.
    if (GameModel::shared()->userData["user_psSupplyTs"].asInt() == 0)
        Countdown::stop(world.psCountdownLabel);
    else if (!world.psCountdownLabel)
        world.psCountdownLabel = Countdown::start(world.psBar, "user_psSupplyTs", bottomOf(world.psBar) - Vec2{0, 10},
                                                  {this, &GameMainLayer::countDonwPsSupply});
}

void GameMainLayer::countDonwPsSupply()
{
    if (world.psCountdownLabel->showTimeLeft())
        return;
    GameModel::shared()->updatePsSupplyLocaly();
    // Ends the countdown if no supply time is set any more, or lets the same label run on to the
    // next.
    showPs();
}

void GameMainLayer::addPs()
{
    if (!hasRefillLeft())
        showToast(Tip::NoPsSupplyLeft);
    else if (stamina() < gameConfig("psMax").asInt())
        openPopup<FullPsLayer>();
    else
        showToast(Tip::PsFull);
}

void GameMainLayer::fullPsOk()
{
    Countdown::stop(world.psCountdownLabel);
    showPs();
}

// Returns false even when the refill popup opens, so the caller must not go on. Nothing is
// deducted here. With a cost of 5, a stamina of 5 passes and 4 does not.
bool GameMainLayer::checkPsEnough()
{
    if (stamina() >= gameConfig("psBattleCost").asInt())
        return true;
    if (hasRefillLeft())
        openPopup<FullPsLayer>();
    else
        showToast(Tip::NotEnoughPs);
    return false;
}

} // namespace pipwall
