/*
 * Builds a layout around a shared centre: mage values, die values or, for another kind, a heading
 * with a button. The model must already hold the new level, because the old values are worked out
 * for one level less. The mage and die layouts also hand their button's place and the closing call
 * to the tutorial, and leaving the layer reports the tutorial step as done.
 */
#include "Game/ScreenGameLayer/UI/popups/LevelUpDetailLayer.h"

#include "Game/ScreenGameLayer/UI/common/MageDisplay.h"
#include "Game/ScreenGameLayer/UI/popups/PopupParts.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"
#include "Game/shell/TutorialManager.h"
#include "framework/audio/ZrSound.h"

namespace pipwall {
namespace {

constexpr char CONFIRM_FRAME[] = "fashishengji_quedinganniu.png";

/// The point about which everything is laid out.
Vec2 stageCenter()
{
    return {GameLayer::winSize.width / 2, GameLayer::winSize.height * 0.55f};
}

// Elements count from 1 while the growth list counts from 0. Level 1 has no bonus: with a growth
// of 2.5, level 1 gives +0.0% and level 3 gives +5.0%.
std::string diceBonusText(int element, int level)
{
    return ZrFormat("攻击:+%.1f%%", gameConfig("diceAtkGrows")[element - 1].asDouble() * (level - 1));
}

} // namespace

void LevelUpDetailLayer::makeContent(int kind, int id)
{
    addHeading(stageCenter().y + (kind == KIND_DICE ? 600 : 550));
    if (kind == KIND_MAGE)
        showMage(id);
    else if (kind == KIND_DICE)
        showDice(id);
    else
        addConfirmButton(GameLayer::winSize.height * 0.15f);
    ZrSound::shared()->playEffect(gameConfig("levelUpSound").asString());
}

// Reporting here covers a tap anywhere, the button and the tutorial's own call alike, since they
// all end in the layer's exit. It happens for each kind, even when no step was offered.
void LevelUpDetailLayer::onExit()
{
    TutorialManager::shared()->currentStepDone();
    UIPopup::onExit();
}

void LevelUpDetailLayer::showMage(int masterId)
{
    const GameModel* model = GameModel::shared();
    const JsonView row = GameStatic::shared()->getMagicianCfg(model->getMasterIndex(masterId));
    const Vec2 feet = stageCenter() - Vec2{0, 400};
    addMagePortrait(this, masterId, 1, feet);

    const int level = model->getMasterLevel(masterId);
    // Writes one row: the value for the level before on the left, the value for the level now held
    // on the right.
    const auto addValue = [&](const std::string& caption, JsonView base, JsonView growth, float y) {
        addChange(caption + std::to_string(valueAtLevel(base, growth, level - 1)),
                  std::to_string(valueAtLevel(base, growth, level)), {300, y});
    };
    addValue("生命:", row["hpBase"], row["hpGrowth"], feet.y - 100);
    addValue("攻击:", row["atkBase"], row["atkGrowth"], feet.y - 200);
    offerToTutorial(TutStep::CloseMageDetails, addConfirmButton(feet.y - 500));
}

void LevelUpDetailLayer::showDice(int element)
{
    Node* circle = addSpellCircle(this, element, stageCenter());
    addSprite(circle, ZrFormat("shaizi_ui_%d.png", element), centerOf(circle));

    const int level = GameModel::shared()->getDiceLevel(element);
    const float y = stageCenter().y - 630;
    // Reaching level 3 with a growth of 2.5 shows +2.5% and then +5.0%.
    addChange(diceBonusText(element, level - 1), diceBonusText(element, level), {250, y});
    offerToTutorial(TutStep::CloseDiceDetails, addConfirmButton(y - 250));
}

void LevelUpDetailLayer::addHeading(float y)
{
    addTurningGlow(this, {stageCenter().x, y + 70});
    addSprite(this, "dengjitisheng_tongyong.png", {stageCenter().x, y});
}

void LevelUpDetailLayer::addChange(const std::string& before, const std::string& after, Vec2 position)
{
    anchored(ANCHOR_LEFT, addArtText(this, before, 0.5f, position));
    addSprite(this, "dengjitisheng_lvjiantou.png", {stageCenter().x + 50, position.y - 20});
    // The new value starts at a fixed x, so the rows line up however long the old values are.
    anchored(ANCHOR_LEFT, addArtText(this, after, 0.5f, {750, position.y}));
}

ZrButton* LevelUpDetailLayer::addConfirmButton(float y)
{
    return addCloseButton(this, {stageCenter().x, y}, CONFIRM_FRAME);
}

void LevelUpDetailLayer::offerToTutorial(int step, Node* button)
{
    // The button is a direct child of this layer, so its position is in the layer's own
    // coordinates.
    TutorialManager::shared()->pushTutController(step, CONFIRM_FRAME, 0, button->getPosition(),
                                                 {this, &UIPopup::onClose});
}

} // namespace pipwall
