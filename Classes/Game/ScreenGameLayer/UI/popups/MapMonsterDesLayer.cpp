/*
 * Describes a map from the static tables, with the current map mode choosing the effect value, the
 * skill texts and the drop list. The page is built from parts that depend on each other: the skill
 * label and the selection frame must exist before the first monster is selected, which happens
 * while the icons are being added. Later taps take the same path as that first selection and
 * replace the text and move the frame.
 */
#include "Game/ScreenGameLayer/UI/popups/MapMonsterDesLayer.h"

#include "Game/ScreenGameLayer/UI/common/TouchItem.h"
#include "Game/ScreenGameLayer/UI/common/Widgets.h"
#include "Game/data/GameStatic.h"

#include <set>

namespace pipwall {
namespace {

constexpr float TEXT_SIZE = 45;
constexpr int DROPS_IN_FIRST_ROW = 6;

/// Where the tables keep what differs between the map modes.
struct ModeKeys {
    const char* drops;
    const char* skillText;
};

ModeKeys keysOfCurrentMode()
{
    // A mode other than hard or nightmare uses the plain keys.
    switch (GameStatic::shared()->getCurrentMapMode()) {
    case MAP_MODE_HARD:
        return {"offlineDropHard", "des2"};
    case MAP_MODE_NIGHTMARE:
        return {"offlineDropNightMare", "des3"};
    default:
        return {"offlineDrop", "des"};
    }
}

std::string skillTextOf(int monsterId)
{
    GameStatic* tables = GameStatic::shared();
    // A skill id of 0 means no entry in the skill table, so a general text is used, with one
    // monster having its own.
    if (const int skillId = tables->getMonsterCfg(monsterId)["skillId"].asInt())
        return tables->getMonsterSkillCfg(skillId)[keysOfCurrentMode().skillText].asString();
    return tipText(monsterId == THREE_ORB_MONSTER ? Tip::ThreeOrbMonsterSkill : Tip::MonsterWithoutSkill);
}

std::set<int> monstersOf(int mapId)
{
    // The set drops repeats across waves and sorts by id: waves with 5, 3 and 3, 8 give 3, 5, 8.
    std::set<int> ids;
    for (JsonView wave : GameStatic::shared()->getMapWaveCfg(mapId)) {
        for (JsonView group : wave)
            ids.insert(group["id"].asInt());
    }
    return ids;
}

void addHeading(Node* frame, Tip heading, float y)
{
    anchored(ANCHOR_LEFT, addText(frame, tipText(heading), TEXT_SIZE, COLOR_CREAM, {100, y}));
}

/// Returns the text beside the heading.
Label* addSection(Node* frame, Tip heading, const std::string& text, float y)
{
    addHeading(frame, heading, y);
    // The box hangs from its top, 25 above the heading's y, so longer text grows downwards and
    // leaves the first line beside the heading.
    return anchored(ANCHOR_TOP_LEFT, addTextBox(frame, text, TEXT_SIZE, COLOR_CREAM, {850, 0}, HAlign::Left,
                                                VAlign::Top, {250, y + 25}));
}

} // namespace

void MapMonsterDesLayer::makeContent(int mapId)
{
    bgFrame = addPicture(this, "guankatishi_dikuang.png", winCenter());
    addCloseButton(bgFrame, topRightOf(bgFrame) - Vec2{80, 150});

    const JsonView map = GameStatic::shared()->getMapCfg(mapId);
    // The effect values are a list indexed by the mode itself; the chosen one is then filled into
    // the description, which is a format string.
    const int effect = map["mapEffectForShow"][GameStatic::shared()->getCurrentMapMode()].asInt();
    addSection(bgFrame, Tip::MapEffectHeading, ZrStringFromFormat(map["mapDes"].asString(), effect), 930);
    // Created empty; addMonsters fills it through the first selection.
    skillDesLabel = addSection(bgFrame, Tip::MonsterSkillHeading, "", 1250);
    addMonsters(mapId);
    addDrops(map[keysOfCurrentMode().drops]);
}

void MapMonsterDesLayer::addMonsters(int mapId)
{
    selectFrame = addSprite(bgFrame, SELECT_FRAME, {}, 1);
    for (int column = 0; int id : monstersOf(mapId)) {
        const JsonView monster = GameStatic::shared()->getMonsterCfg(id);
        // The icons stand at x 200, 440, 680 and so on, in order of id.
        ZrButton* button =
            addButton(bgFrame, monster["iconName"].asString(), {this, &MapMonsterDesLayer::monsterClickBtnDown},
                      {200 + 240 * column++, bgFrame->getHeight() - 270});
        // The tag is set here, before the click handler reads the monster's id from it.
        addText(tagged(id, button), monster["name"].asString(), 30, COLOR_CREAM, bottomOf(button) + Vec2{0, 40});
        // True until a monster has been selected, so the page opens on the lowest id.
        if (selectedMonsterId == 0)
            monsterClickBtnDown(button);
    }
}

void MapMonsterDesLayer::addDrops(JsonView drops)
{
    addHeading(bgFrame, Tip::OfflineDropHeading, 600);
    for (int index = 0; index < drops.size(); ++index) {
        const bool inFirstRow = index < DROPS_IN_FIRST_ROW;
        // Indexes 0 to 5 fill the upper row from x 75 to 925. Index 8 is third in the lower row,
        // at 75 + 170 * 2 = 415; later ones continue to the right.
        const Vec2 corner{75 + 170 * (inFirstRow ? index : index - DROPS_IN_FIRST_ROW), inFirstRow ? 370 : 160};
        scaled(0.9f, place(bgFrame, TouchItem::create(drops[index], getTouchPriority()), corner));
    }
}

void MapMonsterDesLayer::monsterClickBtnDown(Node* sender)
{
    selectedMonsterId = sender->getTag();
    skillDesLabel->setString(skillTextOf(selectedMonsterId));
    selectFrame->setPosition(sender->getPosition());
}

} // namespace pipwall
