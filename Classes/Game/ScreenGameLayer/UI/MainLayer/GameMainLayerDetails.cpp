/*
 * Fills the detail panel of the mages page for a master or for a dice type. Both methods draw into
 * the same node and clear it first, so whichever ran last owns the whole panel. The levels come
 * from the model and the base values and growths from the configuration, so a panel drawn before a
 * level-up has to be made again to show the new numbers.
 */
#include "Game/ScreenGameLayer/UI/MainLayer/GameMainLayer.h"

#include "Game/ScreenGameLayer/UI/common/MageDisplay.h"
#include "Game/ScreenGameLayer/UI/common/MyMessageNotice.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameModel.h"
#include "Game/data/GameStatic.h"

namespace pipwall {
namespace {

void addLine(Node* panel, const std::string& text, float scale, Vec2 start)
{
    // Anchored at the left, so that lines of different lengths begin at the same x.
    anchored(ANCHOR_LEFT, addArtText(panel, text, scale, start));
}

} // namespace

void GameMainLayer::makeMasterLvUpDetail(int masterId)
{
    Node* panel = mages.detailNode;
    panel->removeAllChildren();
    const GameModel* model = GameModel::shared();
    const int level = model->getMasterLevel(masterId);
    const int element = model->getMasterType(masterId);
    // The configuration is looked up by the master's index, which the model gives for the id; the
    // id itself is not the key here.
    const JsonView row = GameStatic::shared()->getMagicianCfg(model->getMasterIndex(masterId));

    addLine(panel, "元素:", 0.5f, {75, 870});
    Sprite* emblem = addSprite(panel, ZrFormat("mofa_%d_smallIcon2.png", element), {250, 855});
    addArtText(emblem, 5, 0.5f, {emblem->getWidth() + 25, emblem->getHeight() / 2 + 15});
    addLine(panel, ZrFormat("生命:%d", valueAtLevel(row["hpBase"], row["hpGrowth"], level)), 0.5f, {75, 770});
    addLine(panel, ZrFormat("攻击:%d", valueAtLevel(row["atkBase"], row["atkGrowth"], level)), 0.5f, {75, 670});
    addControl(panel, "mofa_huanzhuanganniu.png", &GameMainLayer::changeSkin, {170, 370});

    // The fire master's portrait stands 70 further left than the others.
    addMagePortrait(panel, masterId, row["lihuiScale"].asFloat(), {element == ELEMENT_FIRE ? 680 : 750, 230});
    addLine(panel, row["name"].asString(), 0.3f, {80, 230});
    addTextBox(panel, row["des"].asString(), 30, COLOR_WHITE, {1020, 300}, HAlign::Left, VAlign::Top,
               {panel->getWidth() / 2 - 10, 40});
}

void GameMainLayer::makeDiceLvUpDetail(int diceType)
{
    Node* panel = mages.detailNode;
    panel->removeAllChildren();

    const Vec2 center = centerOf(panel) - Vec2{0, 250};
    addSpellCircle(panel, diceType, center);
    addSprite(panel, ZrFormat("shaizi_ui_%d.png", diceType), center);

    // Dice types count from 1, the list of growths from 0.
    const double growth = gameConfig("diceAtkGrows")[diceType - 1].asDouble();
    // Level 1 has no bonus, hence the level less one. A growth of 0.5 at level 4 gives 0.5 * 3 *
    // 10 = 15, shown as +15%; the format rounds to a whole number.
    const float bonus = static_cast<float>(growth * (GameModel::shared()->getDiceLevel(diceType) - 1)) * 10;
    addLine(panel, ZrFormat("攻击:+%.f%%", bonus), 0.4f, {100, 120});
}

void GameMainLayer::changeSkin()
{
    MyMessageNotice::openMessageNotice("功能暂未开启哦");
}

} // namespace pipwall
